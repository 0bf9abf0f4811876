// The Beach die scene as shipped: throws settle in a lively time, stay on the
// table and come up on every face about equally often.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "dice/dice.h"
#include "dice/dice_swipe_control.h"
#include "die_scene.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "support/engine_fixture.h"

namespace {

class DieSceneTest : public testsupport::EngineTest {
 protected:
  // Only registers the scene; the test opens it anew for each seed.
  void SetUp() override {
    RegisterDiceBehaviours();
    AddLayoutScene("Dice", dicetest::DieSceneLayout("layouts/beach.json"));
  }

  // Frames until the control reports a rest; the seconds it took, or -1.
  double UntilStopped(DiceSwipeControl& c, double limit) {
    bool stopped = false;
    // The handler refers to a local variable, so it must be removed before this method returns.
    int id = c.DiceStopped.Add([&](DiceSwipeControl&, const DiceEventArgs&) { stopped = true; });
    double start = engine::Time::Now();
    while (!stopped && engine::Time::Now() - start < limit) Frames(1);
    c.DiceStopped.Remove(id);
    return stopped ? engine::Time::Now() - start : -1.0;
  }
};

TEST_F(DieSceneTest, ThrowsSettleOnEveryFaceAndStayOnTheTable) {
  // Seven slots, so that faces 1 to 6 index directly; slot 0 stays unused.
  std::array<int, 7> faces{};
  std::vector<double> times;
  // Fixed seed, shared by all screens: the taps repeat from run to run but differ from screen to
  // screen.
  std::mt19937 taps(7);
  std::uniform_real_distribution<float> x(200, 1720), y(150, 930);
  const int kScreens = 30, kThrows = 10;
  for (uint64_t seed = 1; seed <= kScreens; ++seed) {
    // Seeded before the scene opens, so random numbers drawn during its start also follow the
    // seed.
    engine::Random::Seed(seed);
    auto* c = Open("Dice").FindBehaviour<DiceSwipeControl>();
    ASSERT_NE(c, nullptr);
    ASSERT_GE(UntilStopped(*c, 5.0), 0.0) << "the die never came to rest after the start";
    for (int t = 0; t < kThrows; ++t) {
      // A throw clears this flag, so it is set by hand before each press.
      c->isDiceThrowable = true;
      glm::vec2 p(x(taps), y(taps));
      engine::Input::FeedPointerDown(p);
      Frames(1);
      engine::Input::FeedPointerUp(p + glm::vec2(0, -80));
      Frames(1);
      // Timing starts after the release frame, so that frame is not in the result.
      double took = UntilStopped(*c, 10.0);
      ASSERT_GE(took, 0.0) << "seed " << seed << " throw " << t << " never stopped";
      RunSeconds(0.5);
      times.push_back(took);
      ASSERT_GE(c->diceCount, 1);
      ASSERT_LE(c->diceCount, 6);
      faces[size_t(c->diceCount)]++;
    }
    EXPECT_EQ(log_.Count("Dice left the table"), 0) << "seed " << seed;
  }
  std::sort(times.begin(), times.end());
  // Of 300 sorted times this is index 150, the upper of the two middle ones.
  double median = times[times.size() / 2];
  EXPECT_GT(median, 1.0) << "throws die down too quickly to look lively";
  EXPECT_LT(median, 2.5);
  EXPECT_LT(times.back(), 4.0) << "a throw kept the game waiting";
  // 300 throws / 6 faces = 50 each, so a face passes with 33 to 69 hits.
  const double expected = kScreens * kThrows / 6.0;
  for (int f = 1; f <= 6; ++f) {
    EXPECT_GT(faces[size_t(f)], expected * 0.65) << "face " << f << " comes up too rarely";
    EXPECT_LT(faces[size_t(f)], expected * 1.4) << "face " << f << " comes up too often";
  }
}

}  // namespace
