/*
 * Derives the screen metrics from a pixel size; Get caches them for the engine's display, whose
 * size must therefore be final before the first call.
 */
#include "core/constants.h"

#include "engine/display.h"

ConstantsValues Constants::Compute(int w, int h) {
  ConstantsValues c{};
  c.screenWidth = float(w);
  c.screenHeight = float(h);
  c.pixels_per_meter = c.screenHeight / 18.0f;
  c.reference_meter = 106.666664f;
  c.referenceWidth = 1920.0f;
  c.referenceHeight = 1080.0f;
  // An exact comparison: 1920 by 1080 qualifies, but 1366 by 768, about 1.7786, does not.
  c.widescreen = c.screenWidth / c.screenHeight == 1.7777778f;
  c.scale = 1080.0f / c.screenHeight;
  c.scaledWidth = c.screenWidth / c.scale;
  c.scaledHeight = c.screenHeight / c.scale;
  c.scaledOffset = (c.referenceWidth - c.scaledWidth) * 0.5f;
  c.cardTurningSpeed = 0.0075f;
  c.animationTime = 0.5f;
  return c;
}

const ConstantsValues& Constants::Get() {
  static const ConstantsValues values =
      Compute(engine::Display::Width(), engine::Display::Height());
  return values;
}
