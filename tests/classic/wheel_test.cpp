// The spin on the Classic screen: drags round the wheel in every quadrant,
// both ways and across the seam, each turning the way of the flick and
// stopping by itself; a still press; a finger sliding off the wheel; presses
// that can not take the bottle; a press that stops a spin.
#include <gtest/gtest.h>

#include <cmath>

#include "classic_fixture.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/physics.h"
#include "engine/random.h"

namespace {

using classictest::ClassicTest;
using engine::Input;
using WheelTest = ClassicTest;

GameState InStateOf(WheelState s) {
  switch (s) {
    case WheelState::Go:
      return GameState::Go_IN;
    case WheelState::Truth:
      return GameState::Truth_IN;
    case WheelState::Dare:
      return GameState::Dare_IN;
    case WheelState::Shot:
      return GameState::Shot_IN;
    case WheelState::Snitch:
      return GameState::Snitch_IN;
    case WheelState::None:
      break;
  }
  return GameState::Idle;
}

TEST_F(WheelTest, DragsSpinTheWayOfTheFlickAndStopByThemselves) {
  struct Case {
    const char* what;
    float from, to;  // bottle angles; to > from is counter-clockwise
    double seconds;
  };
  const Case cases[] = {
      {"top left, counter-clockwise", 10, 80, 0.2},
      {"bottom left, counter-clockwise", 100, 170, 0.15},
      {"bottom right, counter-clockwise", 190, 260, 0.25},
      {"top right, counter-clockwise", 280, 350, 0.1},
      {"top left, clockwise", 80, 10, 0.2},
      {"bottom left, clockwise", 170, 100, 0.3},
      {"bottom right, clockwise", 260, 190, 0.15},
      {"top right, clockwise", 350, 280, 0.12},
      {"across the seam, counter-clockwise", 330, 400, 0.15},
      {"across the seam, clockwise", 30, -40, 0.15},
      {"a long clockwise sweep through the seam", 200, -100, 0.5},
      {"a long counter-clockwise sweep", 100, 460, 0.6},
  };
  for (uint64_t seed : {1u, 7u, 42u}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      Reopen();
      engine::Random::Seed(seed);
      log_.Clear();
      const bool ccw = c.to > c.from;
      Drag(c.from, c.to, c.seconds);
      ASSERT_EQ(Bottle(), BottleState::Spinning);
      EXPECT_EQ(State(), GameState::Spinning);
      EXPECT_EQ(wheel_->rotate, ccw ? Rotate::CCW : Rotate::CW);
      EXPECT_TRUE(log_.Contains(ccw ? "CCW" : "CW"));
      const float flick = (c.to - c.from) / float(c.seconds);
      EXPECT_NEAR(wheel_->rotationSpeed, flick, std::abs(flick) * 0.1f);
      EXPECT_GT(wheel_->decelerationSpeed * wheel_->rotationSpeed, 0.0f);
      EXPECT_EQ(Sounds(), std::vector<std::string>{"SpinningClip"});
      // Frame by frame: always the way of the flick, never faster, until it rests.
      const float target = wheel_->targetRotation;
      const float v0 = std::abs(wheel_->rotationSpeed);
      float angle = wheel_->BottleAngle(), travel = 0.0f, speed = v0;
      double seconds = 0.0;
      while (Bottle() == BottleState::Spinning) {
        Frames(1);
        seconds += testsupport::kFrame;
        const float step = spin::Step(angle, wheel_->BottleAngle());
        ASSERT_GE(ccw ? step : -step, 0.0f) << "against the flick at " << seconds;
        ASSERT_LE(std::abs(wheel_->rotationSpeed), speed) << "faster at " << seconds;
        speed = std::abs(wheel_->rotationSpeed);
        travel += step;
        angle = wheel_->BottleAngle();
        ASSERT_LT(seconds, 8.0) << "still turning";
      }
      // It turned about |targetRotation| after the release (the frame steps aside).
      EXPECT_NEAR(std::abs(travel), std::abs(target), v0 * 2.5f * float(testsupport::kFrame));
      // The card is the sector's under the bottle.
      EXPECT_EQ(State(), InStateOf(*spin::SectorOf(wheel_->BottleAngle())));
      EXPECT_EQ(wheel_->targetState, WheelState::None);
    }
  }
}

// A press and release without a flick (held still, or let go slower than a
// spin) brings no card: the bottle goes back to where it rested and the hint
// shows again, so a still tap can not choose a sector. Pointer angles below 0
// (the bottom and right of the wheel) used to spin by 360 degrees over the
// length of the press.
TEST_F(WheelTest, APressWithoutAFlickBringsNoCard) {
  struct Case {
    float at;
    double hold;
  };
  const Case cases[] = {{0.0f, 0.0}, {200.0f, 0.3}, {300.0f, 0.05}, {130.0f, 1.0}, {60.0f, 0.2}};
  for (const auto& c : cases) {
    Reopen();
    log_.Clear();
    const float rest = wheel_->BottleAngle();
    ASSERT_TRUE(wheel_->spinHint->activeSelf());
    Press(c.at);
    EXPECT_EQ(Bottle(), BottleState::Pushing) << c.at;
    EXPECT_FALSE(wheel_->spinHint->activeSelf()) << "no hint under the finger";
    RunSeconds(c.hold);
    Release();
    EXPECT_EQ(Bottle(), BottleState::Idle) << c.at;
    EXPECT_EQ(wheel_->rotationSpeed, 0.0f) << c.at;
    EXPECT_NEAR(wheel_->BottleAngle(), rest, 1e-3) << c.at;
    RunSeconds(3.0);
    EXPECT_EQ(State(), GameState::Idle) << c.at;
    EXPECT_TRUE(wheel_->spinHint->activeSelf()) << c.at;
    for (auto& s : Sounds()) EXPECT_NE(s, "SpinningClip") << c.at;
  }
}

TEST_F(WheelTest, TheBottleSnapsUnderTheFingerAndTheGlowFollowsIt) {
  const float before = wheel_->BottleAngle();
  Press(123.0f);
  EXPECT_NEAR(wheel_->BottleAngle(), 123.0f, 1e-3) << "on the first frame of the press";
  EXPECT_NEAR(wheel_->lastAngle, before, 1e-3);
  EXPECT_NEAR(wheel_->startAngle, 123.0f, 1e-3);
  for (float a = 123.0f; a < 123.0f + 360.0f; a += 7.0f) {
    MoveTo(a);
    ASSERT_NEAR(wheel_->BottleAngle(), spin::Wrap360(a), 1e-2);
    ASSERT_EQ(wheel_->wheelState, *spin::SectorOf(wheel_->BottleAngle())) << a;
    ASSERT_EQ(wheel_->Face()->CurrentName(), spin::GlowPicture(wheel_->wheelState)) << a;
    ASSERT_EQ(wheel_->node().scale, glm::vec3(540.0f));
  }
  EXPECT_EQ(Bottle(), BottleState::Pushing);
  EXPECT_EQ(State(), GameState::Idle) << "the card state waits for the release";
}

TEST_F(WheelTest, AFingerSlidingOffTheWheelLetsGo) {
  log_.Clear();
  Press(20.0f);
  for (float a = 25.0f; a <= 60.0f; a += 5.0f) MoveTo(a);
  ASSERT_EQ(Bottle(), BottleState::Pushing);
  MoveTo(90.0f, 600.0f);  // off the wheel, still held
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Bottle(), BottleState::Spinning);
  EXPECT_EQ(wheel_->rotate, Rotate::CCW);
  EXPECT_NEAR(wheel_->rotationSpeed, 300.0f, 30.0f);
  EXPECT_TRUE(log_.Contains("CCW"));
  Release();
  EXPECT_GE(UntilBottleRests(), 0.0);
}

// A press that can not take the bottle leaves it where it is: a card still on
// the screen, the tenth of a second after a hurried departure, something in
// front of the wheel, a press off the wheel, a press that began on the back
// button and slid onto the wheel.
TEST_F(WheelTest, PressesThatCanNotTakeTheBottle) {
  // A press that stays about where it began.
  auto tryDrag = [this](float at) {
    const float before = wheel_->BottleAngle();
    Press(at);
    MoveTo(at + 5.0f);
    MoveTo(at - 5.0f);
    const bool took =
        Bottle() != BottleState::Idle || std::abs(wheel_->BottleAngle() - before) > 1e-3f;
    Release();
    return took;
  };
  // A card up.
  wheel_->SetGameState(GameState::Displaying_Truth);
  EXPECT_FALSE(tryDrag(100.0f));
  EXPECT_EQ(State(), GameState::Truth_OUT) << "the press sent the card away";
  ASSERT_GE(Until(GameState::Idle), 0.0);
  RunSeconds(0.2);
  // Within 0.1 s of the last tap.
  wheel_->tap = engine::Time::Now();
  EXPECT_FALSE(tryDrag(100.0f));
  // Off the wheel.
  Reopen();
  const float before = wheel_->BottleAngle();
  Tap(60, 60);
  EXPECT_EQ(wheel_->BottleAngle(), before);
  EXPECT_EQ(Bottle(), BottleState::Idle);
  // A collider in front of part of the wheel: a press there does nothing,
  // elsewhere it takes the bottle; a drag that passes under it holds still.
  engine::Node& blocker = engine_->Live()->Root().CreateChild("blocker", {960, 840, 400});
  blocker.Add<engine::BoxCollider>(engine::PhysicsWorld::Of(*engine_->Live())).size = {300, 200,
                                                                                       10};
  EXPECT_FALSE(tryDrag(0.0f)) << "under the blocker";
  EXPECT_EQ(State(), GameState::Idle);
  Press(90.0f);
  ASSERT_EQ(Bottle(), BottleState::Pushing) << "beside the blocker";
  MoveTo(45.0f);
  const float held = wheel_->BottleAngle();
  MoveTo(0.0f);  // under the blocker: this frame leaves the bottle
  EXPECT_EQ(wheel_->BottleAngle(), held);
  EXPECT_EQ(Bottle(), BottleState::Pushing);
  MoveTo(-45.0f);
  EXPECT_NEAR(wheel_->BottleAngle(), 315.0f, 1e-2) << "out again: it follows";
  Release();
  UntilBottleRests();
  // A press that began on the back button never takes the bottle.
  Reopen();
  engine::Node* back = engine_->Live()->FindNode("backButton");
  glm::vec2 at = Input::ToTopLeft(engine_->Live()->ScreenPointOf(*back));
  Input::FeedPointerDown(at);
  Frames(1);
  for (float a = 100.0f; a <= 160.0f; a += 10.0f) MoveTo(a);
  EXPECT_EQ(Bottle(), BottleState::Idle);
  Release();
  EXPECT_EQ(State(), GameState::Idle);
}

TEST_F(WheelTest, APressWhileItTurnsStopsItAtTheTarget) {
  for (uint64_t seed : {3u, 11u, 19u, 23u}) {
    Reopen();
    engine::Random::Seed(seed);
    Drag(40.0f, 160.0f, 0.2);
    ASSERT_EQ(Bottle(), BottleState::Spinning);
    RunSeconds(0.5);
    const float target = wheel_->targetRotation;
    TapAside();
    EXPECT_EQ(Bottle(), BottleState::Idle) << seed;
    EXPECT_NEAR(wheel_->BottleAngle(), spin::Wrap360(target), 1e-3) << seed;
    EXPECT_EQ(State(), InStateOf(*spin::SectorOf(spin::Wrap360(target)))) << seed;
  }
  // A press on the back button is the button's: the bottle turns on.
  Reopen();
  Drag(40.0f, 160.0f, 0.2);
  ASSERT_EQ(Bottle(), BottleState::Spinning);
  engine::Node* back = engine_->Live()->FindNode("backButton");
  glm::vec2 at = Input::ToTopLeft(engine_->Live()->ScreenPointOf(*back));
  Input::FeedPointerDown(at);
  Frames(1);
  EXPECT_EQ(Bottle(), BottleState::Spinning);
  Input::FeedPointerMove({60, 60});  // off the button: its release does nothing
  Frames(1);
  Release();
  EXPECT_EQ(Bottle(), BottleState::Spinning);
  EXPECT_EQ(engine_->Live()->SceneName(), "ClassicGameScreen");
}

TEST_F(WheelTest, AWheelWithoutAColliderGetsOneOfItsFacesSize) {
  auto* collider = wheel_->node().Get<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->size, glm::vec3(1.9f, 1.9f, 0.4f));
  // One the layout gives is kept.
  std::string error;
  const char* layout = R"({"nodes":[
      {"name":"cam","position":[960,540,1483.63],"camera":{}},
      {"name":"Wheel","position":[960,540,0],"scale":[540,540,540],
       "sprite":{"collection":"classic","name":"Wheel-hd","size":[1.9,1.9]},
       "collider":{"size":[1,1,1]},
       "behaviours":[{"type":"Wheel","fields":{"viewCamera":"cam"}}]},
      {"name":"bottleSprite"},{"name":"spinHint"},
      {"name":"audioEmitter","behaviours":[{"type":"AudioEmitter"}]},
      {"include":"parts/cards.json"},{"include":"parts/shot_and_snitch.json"}]})";
  AddLayoutScene("SmallWheel", layout);
  auto& screen = Open("SmallWheel");
  EXPECT_EQ(screen.FindBehaviour<Wheel>()->node().Get<engine::BoxCollider>()->size,
            glm::vec3(1.0f));
}

}  // namespace
