/*
 * Puts the engine's process-wide state back to its starting values in one call, ending with the
 * random source, which starts again from the given seed.
 */
#include "engine/process_state.h"

#include <memory>

#include "engine/audio.h"
#include "engine/browser.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "engine/text_input.h"
#include "engine/tween.h"

namespace engine {

void ResetProcessState(uint64_t seed) {
  Time::Reset();
  Input::Reset();
  TextInput::Reset();
  TweenRunner::reducedMotion = false;
  Display::SetSize(Display::kDesignWidth, Display::kDesignHeight);
  Display::SetKeepAwake(false);
  // Replaces the backend with a new recorder, whatever was set before.
  Audio::SetBackend(std::make_unique<AudioRecorder>());
  Browser::SetOpener({});
  Settings::ClearOverrides();
  Settings::Reload();
  Pictures::Rescan();  // the resources folder may have changed
  Random::Seed(seed);
}

}  // namespace engine
