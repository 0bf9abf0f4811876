// Tweens: timing, easing end values, relative moves and stopping.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/tween.h"

namespace {
using engine::Axis;
using engine::Ease;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::Reset(); }
  // Advances the clock by whole 1/60 s frames and steps the tweens.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Time::Advance(1.0 / 60.0);
      tweens.Step();
    }
  }
  engine::TweenRunner tweens;
  engine::Node node{"card"};
};

TEST_F(TweenTest, MoveWaitsForItsDelayThenEndsExactlyOnTime) {
  node.position.x = 2900;
  double doneAt = -1;
  tweens.MoveTo(node, Axis::X, 960, 0.5f, 1.0f, Ease::InOutExpo,
                [&] { doneAt = engine::Time::Now(); });
  Frames(60);                                // 1.0 s: the delay has just run out
  EXPECT_NEAR(node.position.x, 2900, 1.0f);  // the expo curve starts at 2^-11 of the way
  Frames(15);  // halfway through the move: in-out expo is at half the way
  EXPECT_NEAR(node.position.x, (2900 + 960) / 2.0f, 1.0f);
  EXPECT_LT(doneAt, 0);
  Frames(15);
  EXPECT_FLOAT_EQ(node.position.x, 960);
  EXPECT_NEAR(doneAt, 1.5, 1e-6);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, EasingCurvesHaveExactEnds) {
  struct Case {
    Ease e;
    float t, want;
  };
  for (auto c :
       {Case{Ease::Linear, 0, 0}, Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::Linear, 1, 1},
        Case{Ease::InOutExpo, 0, 0}, Case{Ease::InOutExpo, 0.5f, 0.5f}, Case{Ease::InOutExpo, 1, 1},
        Case{Ease::InOutExpo, 0.1f, 0.001953125f}, Case{Ease::InOutExpo, 2, 1}})
    EXPECT_NEAR(engine::ApplyEase(c.e, c.t), c.want, 1e-6) << int(c.e) << " at " << c.t;
}

TEST_F(TweenTest, ShorterThanAFrameCompletesInTheNextFrame) {
  bool done = false;
  tweens.ScaleTo(node, Axis::Y, 0.0f, 0.0075f, 0, Ease::Linear, [&] { done = true; });
  tweens.Step();  // the frame that created it does not move it
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(node.scale.y, 0.0f);
  EXPECT_FLOAT_EQ(node.scale.x, 1.0f);
}

TEST_F(TweenTest, MoveByIsRelativeToWhereTheNodeIsWhenItBegins) {
  node.position = {10, -22, 5};
  tweens.MoveBy(node, {-300, 0, 0}, 1.0f, 0.5f, Ease::InOutExpo);
  Frames(10);
  node.position.x = 100;  // moved by someone else during the delay
  Frames(80);
  EXPECT_FLOAT_EQ(node.position.x, -200);
  EXPECT_FLOAT_EQ(node.position.y, -22);
  EXPECT_FLOAT_EQ(node.position.z, 5);
}

TEST_F(TweenTest, StopAllCancelsRunningAndDelayedTweensWithoutCompletion) {
  engine::Node other{"other"};
  int completions = 0;
  tweens.MoveTo(node, Axis::X, 960, 0.5f, 0, Ease::Linear, [&] { ++completions; });
  tweens.ScaleTo(node, Axis::Y, 0, 0.5f, 1.0f, Ease::Linear, [&] { ++completions; });
  tweens.MoveTo(other, Axis::X, 50, 0.5f, 0, Ease::Linear, [&] { ++completions; });
  Frames(5);
  tweens.StopAll(node);
  EXPECT_FALSE(tweens.IsTweening(node));
  Frames(120);
  EXPECT_EQ(completions, 1);  // only the other node's tween
  EXPECT_FLOAT_EQ(node.scale.y, 1.0f);
}

TEST_F(TweenTest, CompletionMayStartAndStopTweens) {
  int chained = 0;
  tweens.MoveTo(node, Axis::X, 100, 0.1f, 0, Ease::Linear, [&] {
    tweens.StopAll(node);
    tweens.MoveTo(node, Axis::X, 200, 0.1f, 0, Ease::Linear, [&] { ++chained; });
  });
  Frames(30);
  EXPECT_EQ(chained, 1);
  EXPECT_FLOAT_EQ(node.position.x, 200);
}

}  // namespace
