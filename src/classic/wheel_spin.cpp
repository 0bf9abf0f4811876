/*
 * Holds the arithmetic that turns a drag into a spin and an angle into a sector. Step and
 * PointerAngle both rest on Wrap360, so angles meet in one range before they are compared.
 * FlickMeter adds up signed steps and gives the speed that TargetRotation and Deceleration take as
 * input.
 */
#include "classic/wheel_spin.h"

#include <cmath>

namespace spin {

// Base and base + bound are the sector's edges in SectorOf's a: Truth runs from 30 to 30 + 74 =
// 104. Change both places together.
const std::array<SectorDraw, 5> kSectorDraws = {{
    {WheelState::Go, -30.0f, 60},
    {WheelState::Truth, 30.0f, 74},
    {WheelState::Shot, 104.0f, 77},
    {WheelState::Snitch, 181.0f, 77},
    {WheelState::Dare, 258.0f, 72},
}};

float Wrap360(float x) {
  // fmod keeps the sign of x, so -90 stays -90 here and becomes 270 below.
  float r = std::fmod(x, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // -1e-6 + 360 rounds to 360 in floats.
  return r >= 360.0f ? 0.0f : r;
}

float Step(float from, float to) {
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  float d = Wrap360(to - from);
  return d > 180.0f ? d - 360.0f : d;
}

float PointerAngle(float x, float y, float width, float height) {
  const float radians = std::atan2(y - height * 0.5f, x - width * 0.5f);
  // atan2 counts from the right-hand side, so taking off 90 puts 0 straight up; a pointer to the
  // right gives -90, wrapped to 270.
  return Wrap360(radians * 180.0f / 3.1415927f - 90.0f);
}

std::optional<WheelState> SectorOf(float bottleAngle) {
  // The sectors run against the bottle's angle: a bottle at 300 gives a = 60, which is Truth.
  const float a = 360.0f - bottleAngle;
  if (a >= 330.0f || (a >= 0.0f && a <= 30.0f)) return WheelState::Go;
  if (a >= 30.0f && a <= 104.0f) return WheelState::Truth;
  if (a >= 104.0f && a <= 181.0f) return WheelState::Shot;
  if (a >= 181.0f && a <= 258.0f) return WheelState::Snitch;
  if (a >= 258.0f && a <= 330.0f) return WheelState::Dare;
  return std::nullopt;
}

std::string_view GlowPicture(WheelState s) {
  switch (s) {
    case WheelState::Go:
      return "GoGlow-hd";
    case WheelState::Truth:
      return "TruthGlow-hd";
    case WheelState::Dare:
      return "DareGlow-hd";
    case WheelState::Shot:
      return "ShotGlow-hd";
    case WheelState::Snitch:
      return "SnitchGlow-hd";
    case WheelState::None:
      break;
  }
  return "Wheel-hd";
}

float TargetRotation(float speed, float spinningTime, float base, int extra, float bottleAngle) {
  const float s = (spinningTime - 1.0f) * speed;
  float target = s + base + float(extra);
  // For s = 400 the fmod is 360, for s = 100 it is 60.
  target = target - std::fmod(360.0f, s);
  target = target + bottleAngle;
  if (target == 0.0f) target = std::copysign(kMinTravel, speed);
  return target;
}

float Deceleration(float speed, float target) {
  const float travel = std::max(std::abs(target), kMinTravel);
  // From v² = 2ad: speed 300 over 450 degrees gives 90000 / 900 = 100. The floor on travel keeps
  // the divisor above zero.
  return std::copysign(speed * speed / (2.0f * travel), speed);
}

void FlickMeter::Add(double t, float angle) {
  // Summing short steps lets a drag cross zero: 350 then 10 adds 20, not -340.
  double travel =
      samples_.empty() ? 0.0 : samples_.back().travel + Step(samples_.back().angle, angle);
  samples_.push_back({t, travel, angle});
  // Keep the newest sample at or before the window's start, and what follows.
  while (samples_.size() > 2 && samples_[1].t <= t - kFlickWindow + 1e-9)
    samples_.erase(samples_.begin());
}

float FlickMeter::Speed() const {
  if (samples_.size() < 2) return 0.0f;
  const Sample& first = samples_.front();
  const Sample& last = samples_.back();
  const double dt = last.t - first.t;
  // Two samples with the same time would divide by zero, so they count as no movement.
  return dt > 0.0 ? float((last.travel - first.travel) / dt) : 0.0f;
}

}  // namespace spin
