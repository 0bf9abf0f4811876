/*
 * Turns a JSON recipe into the bytes of a WAV file in three steps that the caller chains:
 * ParseRecipe() checks and fills a Recipe, Render() mixes its layers into samples, and EncodeWav()
 * packs them as 16-bit PCM. Render() relies on the limits the parser enforces, such as positive
 * frequencies. The functions share no state, and the same recipe and seed give the same sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace soundgen {
namespace {

// Phase is counted in cycles, and only its fraction matters. The triangle starts at 1, crosses 0
// at a quarter and reaches -1 at the half. Noise never comes here; Render() draws it itself.
double Wave(const std::string& w, double phase) {
  double p = phase - std::floor(phase);
  if (w == "sine") return std::sin(2.0 * std::numbers::pi * p);
  if (w == "triangle") return 4.0 * std::abs(p - 0.5) - 1.0;
  if (w == "square") return p < 0.5 ? 1.0 : -1.0;
  if (w == "saw") return 2.0 * p - 1.0;
  return 0.0;
}

bool Number(const nlohmann::json& j, const char* key, double& out, std::string& error) {
  auto it = j.find(key);
  // A missing key counts as success and leaves out alone, so the defaults in the structs stand.
  if (it == j.end()) return true;
  if (!it->is_number()) {
    error = std::string("'") + key + "' is not a number";
    return false;
  }
  out = it->get<double>();
  return true;
}
}  // namespace

// Fields and layers are written to r as they are read, so r may be partly filled after a failure,
// and layers already in it are kept.
bool ParseRecipe(const nlohmann::json& j, Recipe& r, std::string& error) {
  if (!j.is_object()) {
    error = "a recipe is not an object";
    return false;
  }
  if (!Number(j, "length", r.length, error) || !Number(j, "peak", r.peak, error)) return false;
  auto layers = j.find("layers");
  if (layers == j.end() || !layers->is_array() || layers->empty()) {
    error = "a recipe needs a non-empty \"layers\" array";
    return false;
  }
  for (auto& l : *layers) {
    Layer layer;
    if (!l.is_object()) {
      error = "a layer is not an object";
      return false;
    }
    layer.wave = l.value("wave", "sine");
    if (layer.wave != "sine" && layer.wave != "triangle" && layer.wave != "square" &&
        layer.wave != "saw" && layer.wave != "noise") {
      error = "unknown wave '" + layer.wave + "'";
      return false;
    }
    if (auto f = l.find("freq"); f != l.end()) {
      if (f->is_number()) {
        // Equal ends make the sweep ratio 1, which is a steady pitch.
        layer.freqStart = layer.freqEnd = f->get<double>();
      } else if (f->is_array() && f->size() == 2 && (*f)[0].is_number() && (*f)[1].is_number()) {
        layer.freqStart = (*f)[0].get<double>();
        layer.freqEnd = (*f)[1].get<double>();
      } else {
        error = "'freq' is a number or [start, end]";
        return false;
      }
    }
    if (!Number(l, "start", layer.start, error) || !Number(l, "duration", layer.duration, error) ||
        !Number(l, "attack", layer.attack, error) || !Number(l, "decay", layer.decay, error) ||
        !Number(l, "gain", layer.gain, error) || !Number(l, "lowpass", layer.lowpass, error))
      return false;
    if (auto v = l.find("vibrato"); v != l.end() && v->is_array() && v->size() == 2) {
      layer.vibratoRate = (*v)[0].get<double>();
      layer.vibratoDepth = (*v)[1].get<double>();
    }
    // Render() divides by freqStart and raises the ratio to a power, and converts start to an
    // unsigned index, so zero or negative values must stop here.
    if (layer.duration <= 0 || layer.start < 0 || layer.freqStart <= 0 || layer.freqEnd <= 0) {
      error = "a layer needs a positive duration and frequencies and a start >= 0";
      return false;
    }
    r.layers.push_back(layer);
  }
  if (r.peak <= 0 || r.peak > 1) {
    error = "'peak' must be in (0, 1]";
    return false;
  }
  return true;
}

std::vector<float> Render(const Recipe& r, uint32_t seed) {
  double length = r.length;
  // A given length wins even if layers run past it. Otherwise the latest end counts: layers ending
  // at 0.05 and 0.12 give 0.12 seconds.
  for (auto& l : r.layers) length = std::max(length, r.length > 0 ? 0.0 : l.start + l.duration);
  size_t n = size_t(std::ceil(length * kSampleRate));
  std::vector<double> mix(n, 0.0);
  // The xorshift below would stay at zero forever if it started there. One generator serves all
  // layers in turn, so reordering noise layers changes their samples.
  uint32_t rng = seed ? seed : 1;
  auto noise = [&] {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return double(rng) / 2147483648.0 - 1.0;
  };
  for (auto& l : r.layers) {
    size_t first = size_t(l.start * kSampleRate);
    size_t count = size_t(l.duration * kSampleRate);
    double phase = 0, filtered = 0;
    // The share of the gap to the input that the filter closes per sample. A cut-off of 3000 Hz
    // gives about 0.35; 1.0 passes the input unchanged.
    double alpha =
        l.lowpass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * l.lowpass / kSampleRate) : 1.0;
    for (size_t i = 0; i < count && first + i < n; ++i) {
      double t = double(i) / kSampleRate;
      double u = l.duration > 0 ? t / l.duration : 0;
      // Equal times give equal pitch ratios: from 1800 to 900 Hz, the halfway point is about 1273
      // Hz, not 1350.
      double freq = l.freqStart * std::pow(l.freqEnd / l.freqStart, u);
      // Depth is in semitones, so 12 swings the pitch between half and double.
      if (l.vibratoRate > 0)
        freq *= std::pow(
            2.0, l.vibratoDepth / 12.0 * std::sin(2 * std::numbers::pi * l.vibratoRate * t));
      // Phase is summed step by step, because computing it as frequency times time would make the
      // wave jump as the pitch moves.
      phase += freq / kSampleRate;
      double s = l.wave == "noise" ? noise() : Wave(l.wave, phase);
      filtered += alpha * (s - filtered);
      double env = l.attack > 0 && t < l.attack ? t / l.attack : 1.0;
      // Decay counts from the end of the attack, so the two never overlap.
      if (l.decay > 0 && t >= l.attack) env *= std::exp(-(t - l.attack) / l.decay);
      // Every layer ends with a short fade so its cut-off never clicks.
      double tail = l.duration - t;
      if (tail < 0.004) env *= std::max(0.0, tail / 0.004);
      mix[first + i] += l.gain * env * filtered;
    }
  }
  // Fades at both ends of the clip.
  size_t fade = std::min(n / 2, size_t(0.003 * kSampleRate));
  // Each fade is 132 samples, or half the clip if that is less, so they cannot overlap. They come
  // before the peak is measured, so that normalising sees the final shape.
  for (size_t i = 0; i < fade; ++i) {
    double g = double(i) / double(fade);
    mix[i] *= g;
    mix[n - 1 - i] *= g;
  }
  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  std::vector<float> out(n);
  // A silent mix gets factor 0, which avoids dividing by zero. A mix peaking at 2.5 with a target
  // of 0.89 is scaled by 0.356.
  double k = peak > 0 ? r.peak / peak : 0;
  for (size_t i = 0; i < n; ++i) out[i] = float(mix[i] * k);
  return out;
}

std::string EncodeWav(const std::vector<float>& samples, int rate) {
  std::string b;
  // Bytes are pushed lowest first, as WAV requires, whatever the host's byte order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char(v >> 8));
  };
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  b += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. With 100 samples it is 236, in a file of 244 bytes.
  u32(36 + dataBytes);
  b += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(uint32_t(rate));
  // Bytes per second, then bytes per sample frame and bits per sample; all three must change
  // together if the sample format does.
  u32(uint32_t(rate) * 2);
  u16(2);
  u16(16);
  b += "data";
  u32(dataBytes);
  for (float s : samples) {
    // Clamping comes first so that a sample out of range cannot wrap around in 16 bits. The scale
    // is symmetric: -1 becomes -32767.
    long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
    u16(uint16_t(int16_t(v)));
  }
  return b;
}

}  // namespace soundgen
