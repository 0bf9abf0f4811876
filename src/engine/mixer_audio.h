#pragma once
// The sound device through SDL2_mixer: clips from resources sounds/<name>.ogg,
// one mixer channel per voice, the master volume as the mixer's.
#include <memory>

#include "engine/audio.h"

namespace engine {

// Opens the sound device. When none opens (no sound card, CI) it logs one line
// and returns null: the caller keeps the recorder.
std::unique_ptr<AudioBackend> OpenMixerAudio();

}  // namespace engine
