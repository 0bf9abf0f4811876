/*
 * Turns fed pointer events into the state game code reads, flipping y on the way in. Down opens a
 * press, moves widen its travel, up closes it, and EndFrame drops the one-frame flags.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/display.h"

namespace engine {

glm::vec2 Input::FromTopLeft(glm::vec2 p) {
  return {p.x, Display::Height() - p.y};
}
glm::vec2 Input::ToTopLeft(glm::vec2 p) {
  return {p.x, Display::Height() - p.y};
}

bool Input::InDesignArea(glm::vec2 p) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= float(Display::Width()) &&
         p.y <= float(Display::Height());
}

void Input::FeedPointerDown(glm::vec2 topLeft) {
  // A second down during a hold restarts the position and travel, but is no new press and keeps
  // the button mark.
  if (!held_ && !InDesignArea(topLeft)) return;
  pos_ = FromTopLeft(topLeft);
  if (!held_) pressOnButton_ = false;
  pressPos_ = pos_;
  travel_ = 0.0f;
  if (!held_) pressed_ = true;
  held_ = true;
}

void Input::FeedPointerMove(glm::vec2 topLeft) {
  pos_ = FromTopLeft(topLeft);
  if (held_) travel_ = std::max(travel_, glm::length(pos_ - pressPos_));
}

void Input::FeedPointerUp(glm::vec2 topLeft) {
  // The release point counts towards the travel too.
  FeedPointerMove(topLeft);
  if (held_) released_ = true;
  held_ = false;
}

void Input::EndFrame() {
  pressed_ = false;
  released_ = false;
  escape_ = false;
}

void Input::Reset() {
  EndFrame();
  held_ = false;
  pressOnButton_ = false;
  pos_ = pressPos_ = glm::vec2(0.0f);
  travel_ = 0.0f;
}

}  // namespace engine
