// The spin's arithmetic: the sectors with their inclusive bounds, angles in
// one range, the target and the deceleration (the worked example, and the
// drags whose deceleration used to have the other sign), and the flick meter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "classic/wheel_spin.h"

namespace {

TEST(WheelSpin, SectorsHaveInclusiveBoundsAndTheFirstMatchWins) {
  struct Case {
    float bottle;  // a = 360 - bottle
    WheelState sector;
    const char* picture;
  };
  const Case cases[] = {
      {0.0f, WheelState::Go, "GoGlow-hd"},          // a 360
      {330.0f, WheelState::Go, "GoGlow-hd"},        // a 30: Go, not Truth
      {331.0f, WheelState::Go, "GoGlow-hd"},        // a 29
      {329.0f, WheelState::Truth, "TruthGlow-hd"},  // a 31
      {256.0f, WheelState::Truth, "TruthGlow-hd"},  // a 104: Truth, not Shot
      {255.0f, WheelState::Shot, "ShotGlow-hd"},    // a 105
      {179.0f, WheelState::Shot, "ShotGlow-hd"},    // a 181: Shot, not Snitch
      {178.0f, WheelState::Snitch, "SnitchGlow-hd"},
      {102.0f, WheelState::Snitch, "SnitchGlow-hd"},  // a 258: Snitch, not Dare
      {101.0f, WheelState::Dare, "DareGlow-hd"},
      {31.0f, WheelState::Dare, "DareGlow-hd"},  // a 329
      {30.0f, WheelState::Go, "GoGlow-hd"},      // a 330
      {359.99f, WheelState::Go, "GoGlow-hd"},
  };
  for (const auto& c : cases) {
    auto s = spin::SectorOf(c.bottle);
    ASSERT_TRUE(s) << c.bottle;
    EXPECT_EQ(*s, c.sector) << c.bottle;
    EXPECT_EQ(spin::GlowPicture(*s), c.picture) << c.bottle;
  }
  EXPECT_FALSE(spin::SectorOf(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(spin::GlowPicture(WheelState::None), "Wheel-hd");
}

TEST(WheelSpin, AnglesMeetInOneRange) {
  struct Wrap {
    float in, out;
  };
  for (auto [in, out] : {Wrap{-90, 270}, {360, 0}, {725, 5}, {-270, 90}, {90, 90}, {-720, 0}})
    EXPECT_FLOAT_EQ(spin::Wrap360(in), out) << in;
  EXPECT_GE(spin::Wrap360(-1e-6f), 0.0f);
  EXPECT_LT(spin::Wrap360(-1e-6f), 360.0f);
  struct StepCase {
    float from, to, step;
  };
  // Across the seam the short way round, whichever side the numbers are on.
  for (auto [from, to, step] : {StepCase{350, 10, 20},
                                {10, 350, -20},
                                {0, 180, 180},
                                {0, 181, -179},
                                {-100, 250, -10},
                                {90, -260, 10}})
    EXPECT_FLOAT_EQ(spin::Step(from, to), step) << from << " -> " << to;
  // The pointer's angle: the bottle angle that points at it.
  struct Pointer {
    float x, y, angle;
  };
  for (auto [x, y, angle] :
       {Pointer{960, 1040, 0}, {460, 540, 90}, {960, 40, 180}, {1460, 540, 270}, {1460, 1040, 315}})
    EXPECT_NEAR(spin::PointerAngle(x, y, 1920, 1080), angle, 1e-3) << x << ", " << y;
}

TEST(WheelSpin, TheWorkedExampleOfTargetAndDeceleration) {
  // Speed 120 (CCW), bottle at 90 on release, row Truth (base 30) and a
  // second draw of 10: s = 240, fmod(360, 240) = 120.
  const float target = spin::TargetRotation(120.0f, 3.0f, 30.0f, 10, 90.0f);
  EXPECT_FLOAT_EQ(target, 250.0f);
  EXPECT_FLOAT_EQ(spin::Deceleration(120.0f, target), 28.8f);
  // The same clockwise: the sum is -230 and the deceleration has the speed's sign.
  const float cw = spin::TargetRotation(-120.0f, 3.0f, 30.0f, 10, 90.0f);
  EXPECT_FLOAT_EQ(cw, -230.0f);
  EXPECT_NEAR(spin::Deceleration(-120.0f, cw), -14400.0f / 460.0f, 1e-3);
  // A sum that cancels out (-300 + 30 + 10 - 60 + 320) would fail the end
  // check for ever (a target of 0 counts as none): it moves a degree on.
  const float zero = spin::TargetRotation(-150.0f, 3.0f, 30.0f, 10, 320.0f);
  EXPECT_FLOAT_EQ(zero, -spin::kMinTravel);
  EXPECT_LT(spin::Deceleration(-150.0f, zero), 0.0f);
}

// Drags whose target has the other sign than their speed: the deceleration
// used to speed the bottle up for ever. Now it slows every spin down, after
// |target| degrees.
TEST(WheelSpin, TheDecelerationAlwaysHasTheSignOfTheSpeed) {
  struct Case {
    float speed, base;
    int extra;
    float bottle;
  };
  const Case cases[] = {
      {-50.0f, 258.0f, 70, 300.0f},  // the sum is +468 for a clockwise spin
      {-100.0f, 181.0f, 76, 350.0f},
      {370.0f / 2.0f, -30.0f, 0, 0.0f},  // s just above 360: the sum is -20 for a CCW spin
  };
  for (const auto& c : cases) {
    const float target = spin::TargetRotation(c.speed, 3.0f, c.base, c.extra, c.bottle);
    EXPECT_LT(target * c.speed, 0.0f) << "the case keeps the other sign: " << c.speed;
    const float k = spin::Deceleration(c.speed, target);
    EXPECT_GT(k * c.speed, 0.0f) << c.speed;
    EXPECT_NEAR(c.speed * c.speed / (2 * std::abs(k)), std::abs(target), 1e-2) << c.speed;
  }
  // Over many random flicks, every row and draw: a finite spin that stops.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> speed(spin::kMinSpinSpeed, 3000.0f), bottle(0.0f, 359.99f);
  for (int i = 0; i < 20000; ++i) {
    const float v = (i % 2 ? 1.0f : -1.0f) * speed(rng);
    const auto& row = spin::kSectorDraws[size_t(i % 5)];
    const int extra = int(rng() % unsigned(row.bound));
    const float target = spin::TargetRotation(v, 3.0f, row.base, extra, bottle(rng));
    const float k = spin::Deceleration(v, target);
    ASSERT_NE(target, 0.0f);
    ASSERT_TRUE(std::isfinite(target) && std::isfinite(k)) << v;
    ASSERT_GT(k * v, 0.0f) << v << " " << target;
  }
}

TEST(WheelSpin, TheFlickIsTheWrappedTravelOfTheDragsLastTenthOfASecond) {
  constexpr double kFrame = 1.0 / 60.0;
  struct Case {
    const char* what;
    float start, perFrame;  // degrees a frame while moving
    int movingFrames, stillFrames;
    float speed;
  };
  const Case cases[] = {
      {"counter-clockwise across the seam", 340.0f, 4.0f, 12, 0, 240.0f},
      {"clockwise across the seam", 20.0f, -5.0f, 12, 0, -300.0f},
      {"from the bottom half", 200.0f, 2.0f, 20, 0, 120.0f},
      {"held still before letting go", 100.0f, 6.0f, 20, 8, 0.0f},
      {"only a press", 270.0f, 0.0f, 0, 30, 0.0f},
  };
  for (const auto& c : cases) {
    spin::FlickMeter m;
    double t = 0.0;
    float angle = c.start;
    m.Add(t, spin::Wrap360(angle));
    for (int i = 0; i < c.movingFrames; ++i) {
      t += kFrame;
      angle += c.perFrame;
      m.Add(t, spin::Wrap360(angle));
    }
    for (int i = 0; i < c.stillFrames; ++i) {
      t += kFrame;
      m.Add(t, spin::Wrap360(angle));
    }
    EXPECT_NEAR(m.Speed(), c.speed, 0.5) << c.what;
    EXPECT_LE(m.Samples(), 8u) << c.what << ": only the last moments are kept";
  }
  // The flick is how the drag ended, not how it went on average.
  spin::FlickMeter m;
  double t = 0.0;
  for (int i = 0; i <= 30; ++i, t += kFrame) m.Add(t, spin::Wrap360(float(i)));
  for (int i = 1; i <= 6; ++i, t += kFrame) m.Add(t, spin::Wrap360(30.0f + 10.0f * float(i)));
  EXPECT_NEAR(m.Speed(), 600.0f, 1.0f);
  spin::FlickMeter one;
  one.Add(0.0, 90.0f);
  EXPECT_EQ(one.Speed(), 0.0f);
}

}  // namespace
