#pragma once
// The sound device through SDL2_mixer: clips from resources sounds/<name>.ogg,
// one mixer channel per voice, the master volume as the mixer's.
//
// On the desktop SDL2_mixer (with the libraries of every format it knows) is
// opened with dlopen when the device opens, not by the dynamic loader at
// start, and the game opens the device once its first frame is on the
// screen. In the browser the mixer is linked in.
#include <memory>

#include "engine/audio.h"

namespace engine {

// The mixer backend, its device not yet open: voices can be made and keep
// their channels, but are silent until OpenDevice succeeds.
class MixerAudio : public AudioBackend {
 public:
  // Loads SDL2_mixer and opens the sound device. When that fails (no sound
  // card, CI) it logs one line, returns false and the voices stay silent.
  virtual bool OpenDevice() = 0;
};
std::unique_ptr<MixerAudio> MakeMixerAudio();

// Opens the sound device now. When none opens it logs one line and returns
// null: the caller keeps the recorder.
std::unique_ptr<AudioBackend> OpenMixerAudio();

}  // namespace engine
