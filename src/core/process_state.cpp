/*
 * Resets the roster in place and turns the sound switch back on.
 */
#include "core/process_state.h"

#include "core/audio_emitter.h"
#include "core/player_manager.h"

namespace core {

void ResetProcessState() {
  PlayerManager::ResetForTests();
  AudioManager::soundEnabled = true;
}

}  // namespace core
