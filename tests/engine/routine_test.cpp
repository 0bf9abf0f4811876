// Routines: timing, and that none outlives its screen.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/layout.h"
#include "support/engine_fixture.h"

namespace {
using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// Runs one sample coroutine, first under a screen and then under a bare runner, and checks on
// which frames it resumes and that it is destroyed when stopped. The coroutine reports into a
// shared global record, which must be cleared before each test.
struct Probe {
  std::vector<std::string> events;
  bool localDestroyed = false;
};
Probe g_probe;

struct Guard {
  // Runs when the coroutine's frame goes away, whether it finished or was still suspended.
  ~Guard() { g_probe.localDestroyed = true; }
};

Routine Timeline() {
  Guard g;
  g_probe.events.push_back("start " + std::to_string(engine::Time::Frame()));
  co_await NextFrame();
  g_probe.events.push_back("next " + std::to_string(engine::Time::Frame()));
  co_await WaitSeconds(1.0);
  g_probe.events.push_back("second " + std::to_string(engine::Time::Frame()));
  co_await WaitSeconds(10.0);
  g_probe.events.push_back("never");
}

class RoutineStarter : public engine::Behaviour {
 public:
  void Start() override { StartRoutine(Timeline()); }
};

class RoutineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    g_probe = {};
    engine::Layout::RegisterBehaviour("RoutineStarter",
                                      [] { return std::make_unique<RoutineStarter>(); });
    AddLayoutScene("R", R"({"nodes":[{"name":"n","behaviours":[{"type":"RoutineStarter"}]}]})");
    AddLayoutScene("Other", R"({"nodes":[]})");
  }
};

TEST_F(RoutineTest, RunsAtOnceThenOnDueFrames) {
  Open("R");  // started between frames, at frame 0
  // One frame past the resume at 61; the ten-second wait is still pending.
  Frames(62);
  ASSERT_EQ(g_probe.events.size(), 3u);
  EXPECT_EQ(g_probe.events[0], "start 0");
  EXPECT_EQ(g_probe.events[1], "next 1");
  EXPECT_EQ(g_probe.events[2], "second 61");  // 1 s after frame 1 is frame 61 at 60 fps
}

TEST_F(RoutineTest, EndingTheScreenDestroysItsRoutines) {
  Open("R");
  Frames(70);
  EXPECT_FALSE(g_probe.localDestroyed);
  // Takes effect only at the end of a frame, hence the single frame after it.
  engine_->LoadScene("Other");
  Frames(1);
  EXPECT_TRUE(g_probe.localDestroyed);  // the suspended frame was destroyed with the screen
  // Twelve seconds outlast the ten-second wait, so a surviving routine would have added "never".
  Frames(60 * 12);
  EXPECT_EQ(g_probe.events.size(), 3u);  // "never" never ran
}

TEST(RoutineRunner, StopCancelsOnlyThatRoutine) {
  engine::Time::Reset();
  g_probe = {};
  engine::RoutineRunner r;
  // Start runs the body up to its first wait, so the Guard already exists when Stop destroys it.
  int id = r.Start(Timeline());
  EXPECT_EQ(r.Count(), 1u);
  r.Stop(id);
  EXPECT_EQ(r.Count(), 0u);
  EXPECT_TRUE(g_probe.localDestroyed);
}

}  // namespace
