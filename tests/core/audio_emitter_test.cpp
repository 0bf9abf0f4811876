// Sound effects: one voice per emitter cuts off what played before, and the
// sound switch drives the master volume.
#include <gtest/gtest.h>

#include "core/audio_emitter.h"
#include "engine/audio.h"
#include "engine/layout.h"
#include "support/engine_fixture.h"

namespace {
using engine::AudioEvent;

// Runs one sound node in scene S, with an empty scene to leave for, against a recorder that lists
// every start and stop.
class SoundTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    RegisterAudioBehaviours();
    engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
    // Borrowed: the unique_ptr was handed to Audio, so rec is good only while that backend stays
    // installed.
    rec = engine::Audio::Recorder();
    AddLayoutScene("S", R"({"nodes":[{"name":"sound","position":[5,5,5],
        "behaviours":[{"type":"AudioEmitter"},{"type":"AudioHandeler"}]}]})");
    AddLayoutScene("Other", R"({"nodes":[]})");
    AudioManager::soundEnabled = true;
    Open("S");
    emitter = engine_->Live()->FindBehaviour<AudioEmitter>();
  }
  // The switch is static, so a test that fails while muted would leave the sound off for the next
  // one.
  void TearDown() override { AudioManager::soundEnabled = true; }

  // "clip@time" for every start, and "-clip@time" for every cut-off.
  std::vector<std::string> Story() const {
    std::vector<std::string> out;
    for (auto& e : rec->Events()) {
      char t[32];
      // Two decimals hide small rounding in the frame times, so stories compare as plain text.
      std::snprintf(t, sizeof t, "@%.2f", e.time);
      if (e.kind == AudioEvent::Start) out.push_back(e.clip + t);
      if (e.kind == AudioEvent::Stop) out.push_back("-" + e.clip + t);
    }
    return out;
  }
  engine::AudioRecorder* rec = nullptr;
  AudioEmitter* emitter = nullptr;
};

TEST_F(SoundTest, StartMovesTheEmitterToTheOrigin) {
  // The layout puts the node at 5,5,5, so a zero position can only come from the start.
  EXPECT_EQ(engine_->Live()->FindNode("sound")->WorldPosition(), glm::vec3(0.0f));
  EXPECT_TRUE(emitter->HasOutput());
}

TEST_F(SoundTest, TwoPlaysInOneFrameLeaveOnlyTheSecond) {
  emitter->Play("DareClip");
  emitter->Play("TruthClip");
  ASSERT_TRUE(emitter->Output()->IsPlaying());
  EXPECT_EQ(emitter->Output()->Clip(), "TruthClip");
  EXPECT_EQ(Story(),
            (std::vector<std::string>{"DareClip@0.00", "-DareClip@0.00", "TruthClip@0.00"}));
}

TEST_F(SoundTest, PlayOutThenAClickCutEachOffInTurn) {
  emitter->PlayOut();
  RunSeconds(0.5);
  // The click cuts off the first clip at 0.50 but does not cancel the pending one, which cuts off
  // the click at 1.00; 0.5 + 0.6 seconds runs just past that.
  emitter->PlayClick();
  RunSeconds(0.6);
  EXPECT_EQ(Story(), (std::vector<std::string>{"Kaart-Omdraaien@0.00", "-Kaart-Omdraaien@0.50",
                                               "ButtonSound@0.50", "-ButtonSound@1.00",
                                               "Kaart-Weggaan@1.00"}));
}

TEST_F(SoundTest, LeavingTheScreenDropsThePendingSecondSound) {
  emitter->PlayOut();
  engine_->LoadScene("Other");
  // Well past 1.00, when the second clip would have started.
  RunSeconds(2);
  EXPECT_EQ(rec->Started(), (std::vector<std::string>{"Kaart-Omdraaien"}));
}

TEST_F(SoundTest, SwitchMutesWithinAFrameAndRestoresWithoutRestarting) {
  emitter->Play("GoClip");
  AudioManager::soundEnabled = false;
  Frames(1);
  EXPECT_EQ(rec->MasterVolume(), 0.0f);
  AudioManager::soundEnabled = true;
  Frames(1);
  EXPECT_EQ(rec->MasterVolume(), 1.0f);
  // Still one start: muting changes the volume and leaves the clip running.
  EXPECT_EQ(rec->Started().size(), 1u);
  EXPECT_TRUE(emitter->Output()->IsPlaying());
}

TEST(SoundBeforeStart, PlayWithoutAnOutputDoesNothing) {
  AudioEmitter e;
  e.Play("GoClip");
  EXPECT_FALSE(e.HasOutput());
}

}  // namespace
