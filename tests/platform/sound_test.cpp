// Sound effects: one voice per emitter (every play cuts the one before), the
// delayed slide-away sound, the sound switch on the master volume, and the
// SDL2_mixer backend with its fall-back to the recorder.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/audio_emitter.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/mixer_audio.h"
#include "support/engine_fixture.h"

namespace {
using engine::AudioEvent;
using testsupport::EngineTest;
using testsupport::kFrame;

// Plays clips through an emitter in a small scene and judges the result from the events an
// AudioRecorder keeps, so most tests need no sound device. Timeline turns those events into
// intervals, with kNever as the end of a clip that was not stopped. Time moves only as the fixture
// runs frames, which lets tests compare start and stop times closely. The MixerTest cases instead
// open the SDL2_mixer backend and ask its voices directly.
constexpr double kNever = std::numeric_limits<double>::infinity();

// What a listener heard: each clip from its start until it was stopped.
struct Heard {
  std::string clip;
  double from, to;
};
// A start opens an interval and a stop closes one. Start A at 2, stop A at 2, start B at 2 gives A
// from 2 to 2 and B from 2 to kNever.
std::vector<Heard> Timeline(const std::vector<AudioEvent>& events) {
  std::vector<Heard> out;
  for (auto& e : events) {
    if (e.kind == AudioEvent::Start) out.push_back({e.clip, e.time, kNever});
    // The search runs from the newest entry and skips closed ones, so when a clip was played twice
    // the stop ends its latest open play. A stop with no open play is ignored.
    if (e.kind == AudioEvent::Stop)
      for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (it->clip == e.clip && it->to == kNever) {
          it->to = e.time;
          break;
        }
  }
  return out;
}

class SoundTest : public EngineTest {
 protected:
  void SetUp() override {
    RegisterAudioBehaviours();
    // The recorder must be in place before the scene opens, since the emitter gets its output when
    // the scene starts.
    engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
    // This switch is static and outlives a test, so it is set here and put back in TearDown.
    AudioManager::soundEnabled = true;
    AddLayoutScene("Game", R"({"nodes":[{"name":"audio","position":[5,5,5],
        "behaviours":[{"type":"AudioEmitter"},{"type":"AudioHandeler"}]}]})");
    AddLayoutScene("Other", R"({"nodes":[{"name":"x"}]})");
    emitter_ = Open("Game").FindBehaviour<AudioEmitter>();
    ASSERT_TRUE(emitter_ && emitter_->HasOutput());
    Frames(1);
    // Drops whatever the opening frame recorded, so the tests can count events and index the
    // timeline from zero.
    rec().Clear();
  }
  void TearDown() override { AudioManager::soundEnabled = true; }
  // Valid only while a recorder is the installed backend, as SetUp arranges; the pointer is not
  // checked.
  engine::AudioRecorder& rec() { return *engine::Audio::Recorder(); }
  AudioEmitter* emitter_ = nullptr;
};

TEST_F(SoundTest, TwoPlaysInOneFrameLeaveOnlyTheSecond) {
  emitter_->Play("TruthClip");
  emitter_->Play("DareClip");
  Frames(5);
  auto t = Timeline(rec().Events());
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].clip, "TruthClip");
  // No frame runs between the two plays, so the first clip starts and stops at the same clock time
  // and has zero length.
  EXPECT_DOUBLE_EQ(t[0].to - t[0].from, 0.0) << "the first clip was heard";
  EXPECT_EQ(t[1].clip, "DareClip");
  EXPECT_EQ(t[1].to, kNever);
}

TEST_F(SoundTest, ClickCutsTheTurnSoundAndTheSlideAwayCutsTheClick) {
  double t0 = engine::Time::Now();
  emitter_->PlayOut();
  RunSeconds(0.5);
  emitter_->PlayClick();
  // The slide-away is due 1.0 s after PlayOut, which is 0.5 s into this run; the rest shows that
  // nothing cuts it afterwards.
  RunSeconds(1.0);
  auto t = Timeline(rec().Events());
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].clip, "Kaart-Omdraaien");
  EXPECT_EQ(t[1].clip, "ButtonSound");
  EXPECT_EQ(t[2].clip, "Kaart-Weggaan");
  EXPECT_NEAR(t[0].to, t0 + 0.5, kFrame);  // the click cuts the turn sound
  EXPECT_NEAR(t[1].from, t0 + 0.5, kFrame);
  EXPECT_NEAR(t[2].from, t0 + 1.0, kFrame);  // 2 x animationTime after PlayOut
  // Exact, unlike the checks above: the cut and the new start happen at the same clock time.
  EXPECT_DOUBLE_EQ(t[1].to, t[2].from);      // ...cutting the click
  EXPECT_EQ(t[2].to, kNever);
}

TEST_F(SoundTest, SwitchSilencesAtOnceAndRestoresWithoutRestarting) {
  emitter_->Play("GoClip");
  Frames(3);
  AudioManager::soundEnabled = false;
  // Read before the frame runs, so a volume change made in the very next frame is stamped off +
  // kFrame.
  double off = engine::Time::Now();
  Frames(1);
  EXPECT_FLOAT_EQ(rec().MasterVolume(), 0.0f);
  // Ten more silent frames must add no volume events; the total of two below is one for switching
  // off and one for switching on.
  Frames(10);
  AudioManager::soundEnabled = true;
  Frames(1);
  EXPECT_FLOAT_EQ(rec().MasterVolume(), 1.0f);
  int volumes = 0, starts = 0;
  for (auto& e : rec().Events()) {
    if (e.kind == AudioEvent::Volume) {
      ++volumes;
      if (volumes == 1) {
        EXPECT_NEAR(e.time, off + kFrame, 1e-9) << "not silenced in the next frame";
      }
    }
    if (e.kind == AudioEvent::Start) ++starts;
  }
  EXPECT_EQ(volumes, 2) << "the volume is set only when it differs";
  EXPECT_EQ(starts, 1) << "turning sound on again restarted a clip";
  EXPECT_TRUE(emitter_->Output()->IsPlaying());
}

TEST_F(SoundTest, LeavingTheScreenDropsThePendingSlideAway) {
  emitter_->PlayOut();
  // Leaves halfway through the 1.0 s delay; the 2.0 s that follow run well past the moment the
  // sound was due.
  RunSeconds(0.5);
  engine_->LoadScene("Other");
  RunSeconds(2.0);
  for (auto& s : rec().Started()) EXPECT_NE(s, "Kaart-Weggaan");
}

TEST(SoundBeforeStart, PlayWithoutOutputDoesNothing) {
  RegisterAudioBehaviours();
  engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
  std::string error;
  // Built but not started: the emitter has no output yet.
  auto s = engine::Layout::FromText(
      "S", R"({"nodes":[{"name":"audio","behaviours":[{"type":"AudioEmitter"}]}]})", "s.json",
      &error);
  ASSERT_TRUE(s) << error;
  auto* e = s->FindBehaviour<AudioEmitter>();
  EXPECT_FALSE(e->HasOutput());
  e->Play("TruthClip");
  e->PlayClick();
  EXPECT_TRUE(engine::Audio::Recorder()->Events().empty());
}

// The mixer on SDL's dummy sound driver: it mixes (and drops) in real time.
class MixerTest : public ::testing::Test {
 protected:
  // SDL reads this variable when audio is opened, so it must be set before OpenMixerAudio is
  // called.
  void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override {
    engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
  }
  engine::LogCapture log_;
};

TEST_F(MixerTest, EachVoiceHasItsOwnChannelAndTheMasterVolume) {
  auto backend = engine::OpenMixerAudio();
  ASSERT_TRUE(backend) << (log_.Lines().empty() ? "" : log_.Lines().back());
  auto a = backend->CreateVoice(), b = backend->CreateVoice();
  a->SetClip("Kaart-Weggaan");
  b->SetClip("MysteryClip");
  a->Play();
  b->Play();
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying()) << "one voice cut another's clip";
  a->Stop();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  backend->SetMasterVolume(0.0f);
  // An argument of -1 only queries the volume, so this asks SDL2_mixer itself whether the setting
  // arrived.
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  EXPECT_FLOAT_EQ(backend->MasterVolume(), 0.0f);
  backend->SetMasterVolume(1.0f);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  // A clip that is not there is silent, said once.
  a->SetClip("NoSuchClip");
  // Played twice on purpose: the count of one below shows the failure is not logged again.
  a->Play();
  a->Play();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(log_.Count("Cannot load sound 'NoSuchClip'"), 1);
  // Voices die before their backend, as screens do before the process ends.
  a.reset();
  b.reset();
}

TEST_F(MixerTest, NoSoundDeviceFallsBackWithOneLine) {
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = engine::OpenMixerAudio();
  EXPECT_FALSE(backend);
  EXPECT_EQ(log_.Count("No sound device"), 1);
  // The count above finds the expected line; this one shows that nothing else was logged with it.
  EXPECT_EQ(log_.Lines().size(), 1u);
}

}  // namespace
