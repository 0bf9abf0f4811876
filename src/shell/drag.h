#pragma once
// Pointer gestures: Pan reports a finished swipe, Drag reports every frame's
// movement while the pointer is held. Both work anywhere on the screen, in
// screen pixels (origin bottom left, y up).
#include <glm/glm.hpp>

#include "engine/event.h"
#include "engine/screen.h"

class Pan : public engine::Behaviour {
 public:
  static constexpr float kMinSwipe = 100.0f;  // pixels along either axis, strictly more

  void Update() override;

  glm::vec2 touchStart{0.0f};
  glm::vec2 touchEnd{0.0f};
  engine::Event<glm::vec2> Panned;  // touchStart - touchEnd
};

class Drag : public engine::Behaviour {
 public:
  void Update() override;

  glm::vec2 lastTouch{0.0f};
  bool started = false;
  engine::Event<glm::vec2> Dragged;  // lastTouch - current: y > 0 when the pointer moved down
};
