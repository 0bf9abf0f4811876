#pragma once
// The game clock. Only the frame loop moves it; game code never reads the wall clock.

namespace engine {

class Time {
 public:
  // Seconds since launch at the start of the current frame.
  static double Now() { return now_; }
  // Duration of the current frame in seconds.
  static float Delta() { return delta_; }
  static long Frame() { return frame_; }

  // Frame loop and tests only.
  static void Advance(double dt) {
    now_ += dt;
    delta_ = static_cast<float>(dt);
    ++frame_;
  }
  static void Reset() {
    now_ = 0;
    delta_ = 0;
    frame_ = 0;
  }

 private:
  static inline double now_ = 0;
  static inline float delta_ = 0;
  static inline long frame_ = 0;
};

// Time comparisons tolerate the rounding of summed 1/60 s steps.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
