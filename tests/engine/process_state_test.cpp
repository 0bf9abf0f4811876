// The engine's process-wide state goes back to a new run's with one call, so
// that tests can not leak it into each other.
#include "engine/process_state.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/browser.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/storage.h"

namespace {
using namespace engine;

TEST(EngineProcessState, ResetPutsBackWhatANewRunStartsWith) {
  Time::Advance(2.5);
  Input::FeedPointerDown({100, 100});
  Display::SetSize(2400, 1080);
  Display::SetKeepAwake(true);
  Audio::SetBackend(std::make_unique<AudioRecorder>());
  auto voice = Audio::Backend().CreateVoice();
  voice->SetClip("DareClip");
  voice->Play();
  voice.reset();
  bool opened = false;
  Browser::SetOpener([&](const std::string&) { return opened = true; });
  Settings::SetOverride("content-endpoint", "https://example.invalid/");
  Random::Seed(5);
  int first = Random::Range(0, 1'000'000);

  ResetProcessState(5);

  EXPECT_EQ(Time::Now(), 0.0);
  EXPECT_EQ(Time::Frame(), 0);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Display::Width(), Display::kDesignWidth);
  EXPECT_EQ(Display::Height(), Display::kDesignHeight);
  EXPECT_FALSE(Display::KeepAwake());
  ASSERT_TRUE(Audio::Recorder());
  EXPECT_TRUE(Audio::Recorder()->Events().empty());
  Browser::Open("https://example.invalid/");  // the system opener: no window, so nothing opens
  EXPECT_FALSE(opened);
  EXPECT_FALSE(Settings::Has("content-endpoint"));
  EXPECT_EQ(Random::SeedUsed(), 5u);
  EXPECT_EQ(Random::Range(0, 1'000'000), first);
}

}  // namespace
