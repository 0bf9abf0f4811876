/*
 * Plays sound clips through SDL_mixer, giving each voice a mixer channel of its own. The backend
 * loads a clip when it is first played and keeps the chunk until shutdown, so voices share the
 * loaded data. A destroyed voice hands its channel back for the next one to use, which means
 * voices must be destroyed before their backend.
 */
#include "engine/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

class MixerBackend;

class MixerVoice : public Voice {
 public:
  MixerVoice(MixerBackend& b, int channel) : backend_(b), channel_(channel) {}
  ~MixerVoice() override;
  void Stop() override { Mix_HaltChannel(channel_); }
  void SetClip(std::string clip) override { clip_ = std::move(clip); }
  void Play() override;
  bool IsPlaying() const override { return Mix_Playing(channel_) != 0; }
  const std::string& Clip() const override { return clip_; }

 private:
  MixerBackend& backend_;
  int channel_;
  std::string clip_;
};

class MixerBackend : public AudioBackend {
 public:
  ~MixerBackend() override {
    // Silence every channel before the chunks are freed, and free them while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> CreateVoice() override {
    int channel;
    if (!free_.empty()) {
      channel = free_.back();
      free_.pop_back();
    } else {
      // Channel numbers run from 0 without gaps, so the new count is also what the mixer must
      // allocate.
      channel = channels_++;
      Mix_AllocateChannels(channels_);
    }
    return std::make_unique<MixerVoice>(*this, channel);
  }

  void SetMasterVolume(float v) override {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // Scales 0..1 to the mixer's whole-number range: 0.5 of 128 is 64.
    Mix_MasterVolume(int(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  float MasterVolume() const override { return volume_; }

  Mix_Chunk* Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Sounds::Has(clip) ? Mix_LoadWAV(Sounds::PathOf(clip).c_str()) : nullptr;
    // Said once per clip; a missing clip is silent, never a crash.
    if (!c) Log::Write("Cannot load sound '" + clip + "'");
    // A failed load is stored as null too, so later plays neither retry the file nor log again.
    chunks_.emplace(clip, c);
    return c;
  }
  void Release(int channel) {
    Mix_HaltChannel(channel);
    free_.push_back(channel);
  }

 private:
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<int> free_;
  int channels_ = 0;
  float volume_ = 1.0f;
};

MixerVoice::~MixerVoice() {
  backend_.Release(channel_);
}

void MixerVoice::Play() {
  // Halt first, so that a clip that cannot load leaves silence instead of the previous sound.
  Mix_HaltChannel(channel_);
  if (Mix_Chunk* c = backend_.Chunk(clip_)) Mix_PlayChannel(channel_, c, 0);
}
}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Write(std::string("No sound device (") + Mix_GetError() +
               "); sounds are recorded, not played");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Drop the mixer's default channels so that its count starts at 0, like channels_.
  Mix_AllocateChannels(0);
  auto b = std::make_unique<MixerBackend>();
  b->SetMasterVolume(1.0f);
  return b;
}

}  // namespace engine
