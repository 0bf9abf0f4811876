// Screens: switches between frames, the unknown-scene rule, and buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "support/engine_fixture.h"

namespace {
using engine::Behaviour;
using engine::Engine;

// Requests a switch in its first Update and records what it saw afterwards.
class Switcher : public Behaviour {
 public:
  // Static, because the behaviour is gone with its screen by the time the test reads this.
  static inline std::string after;
  void Update() override {
    // Update runs every frame; the flag keeps it to one request.
    if (done_) return;
    done_ = true;
    Engine::Get().LoadScene("B");
    after = Engine::Get().LiveSceneName();  // still the old screen inside the handler
  }

 private:
  bool done_ = false;
};

class ScreenTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    engine::Layout::RegisterBehaviour("Switcher", [] { return std::make_unique<Switcher>(); });
    AddLayoutScene("A", R"({"nodes":[{"name":"n","behaviours":[{"type":"Switcher"}]}]})");
    AddLayoutScene("B", R"({"nodes":[{"name":"m"}]})");
  }
};

TEST_F(ScreenTest, SwitchIsAppliedAfterTheFrame) {
  Open("A");
  // This one frame both runs Update and, after it, applies the switch.
  Frames(1);
  EXPECT_EQ(Switcher::after, "A");
  EXPECT_EQ(engine_->LiveSceneName(), "B");
}

TEST_F(ScreenTest, UnknownSceneLogsAndKeepsTheLiveScreen) {
  Open("B");
  engine_->LoadScene("NoSuchScene");
  Frames(2);
  EXPECT_EQ(engine_->LiveSceneName(), "B");
  EXPECT_TRUE(log_.Contains("NoSuchScene"));
}

// The browser's screens wait for their pictures: the live screen runs on, and
// the latest request is the one applied once its pictures are in.
TEST_F(ScreenTest, AChangeWaitsUntilTheScreenIsReady) {
  AddLayoutScene("C", R"({"nodes":[{"name":"k"}]})");
  std::set<std::string> ready = {"A"};
  engine_->sceneReady = [&](std::string_view s) { return ready.count(std::string(s)) > 0; };
  Open("A");
  Frames(3);  // the Switcher asks for B, which is not ready
  EXPECT_EQ(engine_->LiveSceneName(), "A");
  engine_->LoadScene("C");
  Frames(1);
  EXPECT_EQ(engine_->LiveSceneName(), "A");
  ready.insert("C");
  Frames(1);
  EXPECT_EQ(engine_->LiveSceneName(), "C");
  ready.insert("B");
  Frames(2);
  EXPECT_EQ(engine_->LiveSceneName(), "C");  // B's request was replaced by C's
}

TEST_F(ScreenTest, BrokenLayoutKeepsTheLiveScreen) {
  AddLayoutScene("Broken", R"({"nodes":[{"name":"x","behaviours":[{"type":"NoSuchBehaviour"}]}]})");
  Open("B");
  engine_->LoadScene("Broken");
  // The old screen can stay only if the new one is built completely before it is let go.
  Frames(1);
  EXPECT_EQ(engine_->LiveSceneName(), "B");
  EXPECT_TRUE(log_.Contains("NoSuchBehaviour"));
}

TEST_F(ScreenTest, ReleaseFiresOnlyOverTheButtonThatTookThePress) {
  AddLayoutScene("Buttons", R"({"nodes":[
      {"name":"left", "position":[400,540,0], "button":{"size":[200,200]}},
      {"name":"right","position":[1400,540,0],"button":{"size":[200,200]}}]})");
  auto& s = Open("Buttons");
  int left = 0, right = 0;
  // The counters are captured by reference, so no tap may reach these buttons after the test body
  // returns.
  s.FindNode("left")->Get<engine::Button>()->Released.Add([&](engine::Button&) { ++left; });
  s.FindNode("right")->Get<engine::Button>()->Released.Add([&](engine::Button&) { ++right; });

  // The left button covers x from 300 to 500 and the right one 1300 to 1500. A y of 540 is half of
  // 1080, so it is the same from the top or the bottom.
  Tap(400, 540);
  EXPECT_EQ(left, 1);

  // Pressed on left, released over right: neither fires.
  engine::Input::FeedPointerDown({400, 540});
  // Lets the left button take the press before the release is fed.
  Frames(1);
  engine::Input::FeedPointerUp({1400, 540});
  Frames(1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);

  // A hidden button takes no press.
  s.FindNode("right")->SetActive(false);
  Tap(1400, 540);
  EXPECT_EQ(right, 0);
}

TEST_F(ScreenTest, TapSlopTurnsAMovedPressIntoASwipe) {
  AddLayoutScene("Slop", R"({"nodes":[
      {"name":"b","position":[960,540,0],"button":{"size":[600,600],"tapSlop":20}}]})");
  auto& s = Open("Slop");
  int taps = 0;
  s.FindNode("b")->Get<engine::Button>()->Released.Add([&](engine::Button&) { ++taps; });
  engine::Input::FeedPointerDown({900, 540});
  Frames(1);
  // The button covers x from 660 to 1260, so press, move and release all lie on it. Only the slop
  // of 20 can stop this tap: the pointer moved 150 away and was released 100 away.
  engine::Input::FeedPointerMove({1050, 540});
  Frames(1);
  engine::Input::FeedPointerUp({1000, 540});
  Frames(1);
  EXPECT_EQ(taps, 0);
  engine::Input::FeedPointerDown({900, 540});
  Frames(1);
  // 15 units from the press is within the slop of 20, so it counts as a tap.
  engine::Input::FeedPointerUp({915, 540});
  Frames(1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
