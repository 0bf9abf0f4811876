#pragma once
// Process-wide screen metrics and the two animation timings, computed once,
// at the first read, from the engine's screen.

struct ConstantsValues {
  float screenWidth;
  float screenHeight;
  float pixels_per_meter;
  float reference_meter;
  float referenceWidth;
  float referenceHeight;
  bool widescreen;
  float scale;
  float scaledWidth;
  float scaledHeight;
  float scaledOffset;
  float cardTurningSpeed;  // seconds: every step that finishes a card animation at once
  float animationTime;     // seconds: the unit of every card show and hide animation
};

class Constants {
 public:
  // The values of this process, taken at the first call and never refreshed.
  static const ConstantsValues& Get();
  // The values for a screen of the given size (the first read uses this).
  static ConstantsValues Compute(int screenWidthPixels, int screenHeightPixels);
};
