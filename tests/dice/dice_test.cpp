// The swipe-thrown die: throwing, rest detection, face reading, the die that
// left the table, and repeatable throws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/dice.h"
#include "dice/dice_swipe_control.h"
#include "die_scene.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "support/engine_fixture.h"

namespace {

using engine::Input;

class DiceTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    RegisterDiceBehaviours();
    AddLayoutScene("Dice", dicetest::DieSceneLayout("layouts/beach.json"));
    engine::Random::Seed(11);
    control_ = Open("Dice").FindBehaviour<DiceSwipeControl>();
    ASSERT_NE(control_, nullptr);
    control_->DiceThrown.Add(
        [this](DiceSwipeControl&, const DiceEventArgs&) { events_.push_back("thrown"); });
    control_->DiceStopped.Add(
        [this](DiceSwipeControl&, const DiceEventArgs&) { events_.push_back("stopped"); });
    RunSeconds(2.0);  // the first rest after the start
    events_.clear();
  }

  engine::RigidBody& Body() { return *control_->DiceBody(); }
  // Holds the die at a steady speed towards the middle of the table,
  // whatever gravity and the table do.
  void Drive(float speed) {
    Body().Halt();
    Body().SetLinearFactor(glm::vec3(0.0f));
    Body().SetAngularFactor(glm::vec3(0.0f));
    float toMiddle =
        control_->diceClone->WorldPosition().x > control_->node().WorldPosition().x ? -1.0f : 1.0f;
    Body().SetVelocity({speed * toMiddle, 0.0f, 0.0f});
  }

  DiceSwipeControl* control_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(DiceTest, ATapWithoutMovementThrowsTheDie) {
  ASSERT_TRUE(control_->isDiceThrowable);
  Input::FeedPointerDown({960, 540});
  Frames(1);
  EXPECT_TRUE(events_.empty());
  Input::FeedPointerUp({960, 540});
  Frames(1);
  EXPECT_EQ(events_, std::vector<std::string>{"thrown"}) << "raised in the release frame";
  EXPECT_FALSE(control_->isDiceThrowable);
  EXPECT_FALSE(control_->hasDiceStopped);
  EXPECT_GT(Body().Speed(), DiceSwipeControl::kSlowSpeed);
  RunSeconds(4.0);
  EXPECT_EQ(events_, (std::vector<std::string>{"thrown", "stopped"}));
}

TEST_F(DiceTest, InputIsIgnoredWhileTheDieIsNotThrowable) {
  control_->isDiceThrowable = false;
  Tap(960, 540);
  RunSeconds(1.0);
  EXPECT_TRUE(events_.empty());
  EXPECT_LT(Body().Speed(), DiceSwipeControl::kStillSpeed);
}

// A press made while the die was locked has no press point of its own; the
// release point stands in for it, not the last throw's world point.
TEST_F(DiceTest, APressFromBeforeTheDieWasThrowableUsesTheReleasePoint) {
  Tap(700, 400);
  RunSeconds(3.0);
  const glm::vec3 camera = control_->dicePlayCam->node().WorldPosition();
  control_->isDiceThrowable = false;
  Input::FeedPointerDown({1300, 300});
  Frames(1);
  control_->isDiceThrowable = true;
  Frames(1);
  Input::FeedPointerUp({1300, 300});
  Frames(1);
  EXPECT_EQ(events_.back(), "thrown");
  EXPECT_NEAR(glm::distance(control_->initPos, camera), 0.0f, 1e-3f);
}

TEST_F(DiceTest, SlowMomentsAddUpToARestAndTheReportComesOnce) {
  Tap(960, 540);
  events_.clear();
  // The throw frame counts as slow (the die moves from the next physics step
  // on); then 20 slow frames, 20 fast ones and slow again: the half second of
  // slow time (30 frames of 1/60 s) is passed early in the second slow run.
  Drive(5.0f);
  Frames(20);
  Drive(25.0f);
  Frames(20);
  EXPECT_TRUE(events_.empty());
  EXPECT_NEAR(control_->stopTime, 21 * testsupport::kFrame, 1e-4) << "fast frames do not reset it";
  Drive(5.0f);
  Frames(7);  // 28 slow frames
  EXPECT_TRUE(events_.empty());
  Frames(3);  // 31
  EXPECT_EQ(events_, std::vector<std::string>{"stopped"});
  EXPECT_TRUE(control_->hasDiceStopped);
  Frames(60);
  EXPECT_EQ(events_.size(), 1u);
  EXPECT_EQ(control_->stopTime, 0.0f) << "does not grow until the next throw";
}

TEST_F(DiceTest, TheSettleWatchReadsTheFaceAndFreesTheDie) {
  Tap(960, 540);
  RunSeconds(3.0);  // at rest: the watch now waits its 5 seconds
  Body().SetAngularFactor(glm::vec3(0.0f, 1.0f, 0.0f));
  RunSeconds(2.0);
  EXPECT_EQ(Body().AngularFactor(), glm::vec3(0.0f, 1.0f, 0.0f));
  RunSeconds(2.5);
  EXPECT_EQ(Body().AngularFactor(), glm::vec3(1.0f));
  EXPECT_EQ(control_->diceCount, Dice::FaceUp(control_->diceClone->WorldRotation()));
}

TEST_F(DiceTest, ADieThatLeftTheTableIsPutBackAndRests) {
  Tap(960, 540);
  events_.clear();
  control_->diceClone->position.y -= 500.0f;
  Frames(2);
  EXPECT_EQ(log_.Count("Dice left the table; putting it back"), 1);
  glm::vec3 home = control_->node().WorldPosition();
  EXPECT_LT(glm::distance(control_->diceClone->WorldPosition(), home), 2.0f);
  RunSeconds(3.0);
  EXPECT_EQ(events_, std::vector<std::string>{"stopped"});
}

TEST_F(DiceTest, TheDieIsNamedForTheHighlightAndTheInstanceGoesWithItsScreen) {
  EXPECT_NE(control_->diceClone->name.find("dice"), std::string::npos);
  Dice* onClone = nullptr;
  for (auto* d : engine_->Live()->FindBehaviours<Dice>())
    if (&d->node() == control_->diceClone) onClone = d;
  ASSERT_NE(onClone, nullptr);
  EXPECT_EQ(Dice::Instance, onClone);
  engine_->RegisterScene("Empty",
                         [](std::string*) { return std::make_unique<engine::Screen>("Empty"); });
  Open("Empty");
  EXPECT_EQ(Dice::Instance, nullptr);
}

// The same seed and the same input give the same throw, to the last bit.
TEST_F(DiceTest, TheSameSeedAndInputGiveTheSameThrow) {
  auto run = [this] {
    engine::Random::Seed(5);
    control_ = Open("Dice").FindBehaviour<DiceSwipeControl>();
    RunSeconds(1.0);
    Input::FeedPointerDown({800, 700});
    Frames(3);
    Input::FeedPointerUp({1100, 300});
    RunSeconds(2.5);
    return std::pair(control_->diceClone->position, control_->diceClone->rotation);
  };
  auto first = run();
  auto second = run();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

struct FaceCase {
  const char* what;
  glm::mat3 rotation;
  int face;
};

TEST(DiceFaces, TheUpwardAxisGivesTheFaceAndTiesGoToTheEarlierAxis) {
  const float s = 0.70710678f;
  auto euler = [](float x, float y, float z) { return engine::EulerToMatrix({x, y, z}); };
  // Columns are the die's right, up and forward axes in the world.
  const FaceCase cases[] = {
      {"resting as made", glm::mat3(1.0f), 3},
      {"forward up", euler(-90, 0, 0), 5},
      {"back up", euler(90, 0, 0), 2},
      {"down up", euler(180, 0, 0), 4},
      {"right up", euler(0, 0, 90), 6},
      {"left up", euler(0, 0, -90), 1},
      {"edge: back and up", glm::mat3({1, 0, 0}, {0, s, s}, {0, -s, s}), 2},
      {"edge: forward and down", glm::mat3({-1, 0, 0}, {0, -s, s}, {0, s, s}), 5},
      {"edge: up and right", glm::mat3({s, s, 0}, {-s, s, 0}, {0, 0, 1}), 3},
      {"edge: down and left", glm::mat3({-s, s, 0}, {-s, -s, 0}, {0, 0, 1}), 4},
  };
  for (const auto& c : cases) EXPECT_EQ(Dice::FaceUp(c.rotation), c.face) << c.what;
}

}  // namespace
