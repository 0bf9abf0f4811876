#pragma once
// The arithmetic of the bottle spin, apart from the screen: the wheel's
// sectors, the draw of a spin's target, the deceleration, and the flick meter
// that turns the last moments of a drag into a speed.
//
// Angles are degrees. The bottle's angle is counter-clockwise from straight
// up, in [0, 360). Every angle is brought into that range before it is
// compared with or subtracted from another: the pointer's angle comes from
// atan2 in (-270, 90], and comparing the two raw made spins turn against the
// flick and still taps spin fast.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class BottleState : int32_t { Idle = 0, Pushing = 1, Spinning = 2, Decelerating = 3 };

// The sector under the bottle.
enum class WheelState : int32_t { None = 0, Go = 1, Truth = 2, Dare = 3, Shot = 4, Snitch = 5 };

namespace spin {

// x brought into [0, 360); a NaN stays NaN.
float Wrap360(float x);
// The signed turn from `from` to `to` the short way round, in (-180, 180].
float Step(float from, float to);

// The pointer's angle about the screen centre, as the bottle's angle that
// points at it (0 straight up, counter-clockwise), wrapped into [0, 360).
// Positions and size in pixels, y up.
float PointerAngle(float x, float y, float width, float height);

// The sector the bottle points at, from a = 360 - its angle, in (0, 360]
// (bounds inclusive, the first row that matches wins): Go from 330 round to 30,
// Truth to 104, Shot to 181, Snitch to 258, Dare to 330. Nothing for NaN.
std::optional<WheelState> SectorOf(float bottleAngle);
// The wheel face that shows a sector glowing ("Wheel-hd" for None).
std::string_view GlowPicture(WheelState s);

// A row of the draw made when a spin starts: the sector, its base angle and
// the bound of the second draw (0 up to, not including, the bound).
struct SectorDraw {
  WheelState sector;
  float base;
  int bound;
};
extern const std::array<SectorDraw, 5> kSectorDraws;

// The angle computed for the end of a spin: with s = (spinningTime - 1) * v,
// s + base + extra - fmod(360, s) + the bottle's angle at the release, in
// 32-bit floats in that order. Never exactly 0 (the end check counts 0 as no
// target), so a sum that cancels out moves by kMinTravel the way of v.
float TargetRotation(float speed, float spinningTime, float base, int extra, float bottleAngle);
// The deceleration that stops a spin of speed v after |target| degrees: it
// always has the sign of the speed, so every spin slows down.
float Deceleration(float speed, float target);

inline constexpr float kMinTravel = 1.0f;
// A drag slower than this (degrees per second) is a press, not a flick: no
// spin, the card of the sector under the bottle comes at once.
inline constexpr float kMinSpinSpeed = 60.0f;
// How much of the drag's end counts as the flick, in seconds.
inline constexpr double kFlickWindow = 0.1;

// Follows the bottle while it is dragged and measures the speed of the flick
// from the wrapped angular travel of the last kFlickWindow seconds.
class FlickMeter {
 public:
  void Reset() { samples_.clear(); }
  // The bottle's angle (wrapped) at time t (seconds).
  void Add(double t, float angle);
  // Degrees per second, signed (positive: counter-clockwise); 0 for a drag
  // that did not move in its last kFlickWindow seconds, or has one sample.
  float Speed() const;
  size_t Samples() const { return samples_.size(); }

 private:
  struct Sample {
    double t;
    double travel;  // unwrapped, from the first sample
    float angle;
  };
  std::vector<Sample> samples_;
};

}  // namespace spin
