#pragma once
// A tiny synthesiser for short sound effects. A recipe is a list of layers,
// each a tone or noise with a pitch sweep and an envelope; the mix is
// peak-normalised and faded at both ends so it never clicks.
//
//   { "length": 0.12, "peak": 0.89, "layers": [
//       { "wave": "sine", "freq": [1800, 900], "start": 0, "duration": 0.05,
//         "attack": 0.002, "decay": 0.015, "gain": 1.0 },
//       { "wave": "noise", "lowpass": 3000, "duration": 0.02, "gain": 0.3 } ] }
//
// wave: sine, triangle, square, saw or noise. freq: start and end in Hz
// (exponential sweep). decay: the time in which the layer falls to 1/e after
// its attack (0: flat). lowpass: a one-pole filter's cut-off in Hz (noise).
// vibrato: [rate Hz, depth in semitones].
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

struct Layer {
  std::string wave = "sine";
  double freqStart = 440, freqEnd = 440;
  double start = 0, duration = 0.1;
  double attack = 0.002, decay = 0;
  double gain = 1;
  double lowpass = 0;  // Hz; 0 = none
  double vibratoRate = 0, vibratoDepth = 0;
};

struct Recipe {
  double length = 0;   // seconds; 0 = end of the last layer
  double peak = 0.89;  // normalised peak (about -1 dBFS)
  std::vector<Layer> layers;
};

// Reads a recipe; false with a message for a bad one.
bool ParseRecipe(const nlohmann::json& j, Recipe& out, std::string& error);
// Renders mono samples in [-1, 1], peak-normalised to recipe.peak.
std::vector<float> Render(const Recipe& recipe, uint32_t seed = 1);
// 16-bit mono PCM WAV bytes.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

}  // namespace soundgen
