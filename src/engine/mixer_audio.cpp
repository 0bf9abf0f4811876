/*
 * Plays clips through a table of SDL2_mixer function pointers that is filled once per process and
 * shared by the backends. Each voice borrows a channel number from its backend and gives it back
 * when destroyed, so a backend must outlive its voices. Voices can be created and the volume set
 * before OpenDevice, which then applies the channel count and volume gathered so far. Play goes
 * from the voice to the backend's clip cache, which loads a file on first use, and then to the
 * mixer.
 */
#include "engine/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// The SDL2_mixer calls the backend makes.
struct MixerCalls {
  // Naming the functions only inside decltype takes their types from the header without creating a
  // link dependency on the library.
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_MasterVolume) MasterVolume = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
};

// The calls, or null (with the reason in why) when SDL2_mixer can not be had.
const MixerCalls* LoadMixer(std::string& why) {
  // The outcome of the first attempt is kept for the life of the process: later calls return the
  // same table or the same reason and never try the library again.
  static MixerCalls calls;
  static std::string error;
  static bool tried = false, ok = false;
  if (!tried) {
    tried = true;
#ifdef __EMSCRIPTEN__
    // The order must match the fields of MixerCalls. Several share the type int(int), such as
    // HaltChannel and Playing, so a swap would compile unnoticed.
    calls = {&Mix_OpenAudio,        &Mix_CloseAudio,  &Mix_AllocateChannels,
             &Mix_MasterVolume,     &Mix_LoadWAV_RW,  &Mix_FreeChunk,
             &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_Playing};
    ok = true;
#else
    if (void* so = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
      ok = true;
      auto get = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)> >(dlsym(so, name));
        // Only the first missing function is reported; ok is already false for later ones.
        if (!fn && ok) {
          ok = false;
          error = std::string("SDL2_mixer has no ") + name;
        }
      };
      get(calls.OpenAudio, "Mix_OpenAudio");
      get(calls.CloseAudio, "Mix_CloseAudio");
      get(calls.AllocateChannels, "Mix_AllocateChannels");
      get(calls.MasterVolume, "Mix_MasterVolume");
      get(calls.LoadWAV_RW, "Mix_LoadWAV_RW");
      get(calls.FreeChunk, "Mix_FreeChunk");
      get(calls.PlayChannelTimed, "Mix_PlayChannelTimed");
      get(calls.HaltChannel, "Mix_HaltChannel");
      get(calls.Playing, "Mix_Playing");
    } else {
      const char* e = dlerror();
      error = std::string("SDL2_mixer can not be loaded: ") + (e ? e : "?");
    }
#endif
  }
  why = error;
  return ok ? &calls : nullptr;
}

class MixerBackend;

class MixerVoice : public Voice {
 public:
  MixerVoice(MixerBackend& b, int channel) : backend_(b), channel_(channel) {}
  ~MixerVoice() override;
  void Stop() override;
  void SetClip(std::string clip) override { clip_ = std::move(clip); }
  void Play() override;
  bool IsPlaying() const override;
  const std::string& Clip() const override { return clip_; }

 private:
  // Used by the destructor too, to return the channel.
  MixerBackend& backend_;
  int channel_;
  std::string clip_;
};

class MixerBackend : public MixerAudio {
 public:
  ~MixerBackend() override {
    // Clips are loaded only once mix_ is set, so without a device there is nothing to free.
    if (!mix_) return;
    // Channel -1 means all channels: playback ends before the samples are freed, and those go
    // before the mixer closes.
    mix_->HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool OpenDevice() override {
    if (mix_) return true;
    std::string why;
    const MixerCalls* calls = LoadMixer(why);
    if (calls && (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
                  calls->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)) {
      // The message is copied before the subsystem is shut down, which could replace it.
      why = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      calls = nullptr;
    }
    if (!calls) {
      Log::Write("No sound device (" + why + "); sounds are recorded, not played");
      return false;
    }
    mix_ = calls;
    mix_->AllocateChannels(channels_);
    SetMasterVolume(volume_);
    return true;
  }

  std::unique_ptr<Voice> CreateVoice() override {
    int channel;
    // Released channels are reused first, so the mixer grows only with the number of voices alive
    // at once. With voices on 0, 1 and 2, destroying the one on 1 lets the next voice take 1 while
    // channels_ stays 3.
    if (!free_.empty()) {
      channel = free_.back();
      free_.pop_back();
    } else {
      channel = channels_++;
      if (mix_) mix_->AllocateChannels(channels_);
    }
    return std::make_unique<MixerVoice>(*this, channel);
  }

  void SetMasterVolume(float v) override {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.7 is clamped to 1.0 and gives 128.
    if (mix_) mix_->MasterVolume(int(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  float MasterVolume() const override { return volume_; }

  const MixerCalls* Mix() const { return mix_; }
  Mix_Chunk* Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Sounds::Has(clip)
                       ? mix_->LoadWAV_RW(SDL_RWFromFile(Sounds::PathOf(clip).c_str(), "rb"), 1)
                       : nullptr;
    // Said once per clip; a missing clip is silent, never a crash.
    if (!c) Log::Write("Cannot load sound '" + clip + "'");
    // A null result is cached as well, so a clip that failed is not tried again.
    chunks_.emplace(clip, c);
    return c;
  }
  void Release(int channel) {
    // Halted before it is listed as free, so the next voice on this channel does not start out
    // playing the old sound.
    if (mix_) mix_->HaltChannel(channel);
    free_.push_back(channel);
  }

 private:
  const MixerCalls* mix_ = nullptr;  // set once the device is open
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<int> free_;
  int channels_ = 0;
  float volume_ = 1.0f;
};

MixerVoice::~MixerVoice() {
  backend_.Release(channel_);
}

void MixerVoice::Stop() {
  if (auto* mix = backend_.Mix()) mix->HaltChannel(channel_);
}

bool MixerVoice::IsPlaying() const {
  auto* mix = backend_.Mix();
  return mix && mix->Playing(channel_) != 0;
}

void MixerVoice::Play() {
  auto* mix = backend_.Mix();
  if (!mix) return;
  // The previous sound stops even when the new clip can not be loaded. The arguments 0 and -1
  // below mean no repeats and no time limit.
  mix->HaltChannel(channel_);
  if (Mix_Chunk* c = backend_.Chunk(clip_)) mix->PlayChannelTimed(channel_, c, 0, -1);
}
}  // namespace

std::unique_ptr<MixerAudio> MakeMixerAudio() {
  return std::make_unique<MixerBackend>();
}

std::unique_ptr<AudioBackend> OpenMixerAudio() {
  auto b = MakeMixerAudio();
  if (!b->OpenDevice()) return nullptr;
  return b;
}

}  // namespace engine
