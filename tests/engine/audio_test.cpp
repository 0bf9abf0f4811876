// The sound recorder that headless runs use keeps the latest sounds only, so
// an evening of play does not hold every sound it ever played.
#include <gtest/gtest.h>

#include "engine/audio.h"

namespace {
using namespace engine;

TEST(AudioRecorder, KeepsTheLatestSoundsOnly) {
  AudioRecorder recorder;
  auto voice = recorder.CreateVoice();
  const size_t played = AudioRecorder::kKeptEvents * 3 + 7;
  for (size_t i = 0; i < played; ++i) {
    voice->SetClip("Clip" + std::to_string(i));
    voice->Play();
    voice->Stop();
  }
  EXPECT_LE(recorder.Events().size(), AudioRecorder::kKeptEvents);
  EXPECT_GE(recorder.Events().size(), AudioRecorder::kKeptEvents / 2);
  const auto started = recorder.Started();
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(started.back(), "Clip" + std::to_string(played - 1)) << "the newest is kept";
}

}  // namespace
