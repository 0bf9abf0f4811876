/*
 * Turns pointer presses and releases into displacement events, each an earlier position minus a
 * later one.
 */
#include "shell/drag.h"

#include <cmath>

#include "engine/input.h"

using engine::Input;

void Pan::Update() {
  if (Input::PointerPressed()) touchStart = Input::PressPosition();
  if (Input::PointerReleased()) {
    touchEnd = Input::PointerPosition();
    glm::vec2 delta = touchStart - touchEnd;
    // One axis is enough: (120, 10) counts as a swipe, (90, 90) does not.
    if (std::abs(delta.x) > kMinSwipe || std::abs(delta.y) > kMinSwipe) Panned.Raise(delta);
  }
}

void Drag::Update() {
  if (Input::PointerPressed()) {
    lastTouch = Input::PressPosition();
    started = true;
  }
  if (Input::PointerHeld() && started) {
    glm::vec2 now = Input::PointerPosition();
    Dragged.Raise(lastTouch - now);
    lastTouch = now;
  }
  if (Input::PointerReleased()) started = false;
}
