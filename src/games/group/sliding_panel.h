#pragma once
// A joker panel that slides 2000 units along its own x axis out of view and
// back. It has two places, the layout's (shown) and 2000 units away (hidden);
// showing or hiding puts it there, so doing either twice changes nothing.
#include <glm/glm.hpp>

#include "engine/node.h"

class SlidingPanel {
 public:
  static constexpr float kSlide = 2000.0f;

  void Bind(engine::Node* node) {
    node_ = node;
    if (!node_) return;
    shown_ = node_->position;
    glm::vec3 axis = engine::EulerToMatrix(node_->rotation) * glm::vec3(1.0f, 0.0f, 0.0f);
    hidden_ = shown_ + axis * kSlide;
  }
  void Show() { Place(shown_, true); }
  void Hide() { Place(hidden_, false); }
  bool Shown() const { return shownNow_; }
  engine::Node* node() const { return node_; }

 private:
  void Place(glm::vec3 at, bool shown) {
    if (node_) node_->position = at;
    shownNow_ = shown;
  }
  engine::Node* node_ = nullptr;
  glm::vec3 shown_{0.0f}, hidden_{0.0f};
  bool shownNow_ = true;
};
