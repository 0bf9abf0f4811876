#pragma once
// A long text that the player drags up and down between two limits of its
// local y. One pixel of pointer movement moves the text one world unit; a move
// that would reach or cross a limit is refused whole.
#include <glm/glm.hpp>

#include "engine/layout.h"
#include "engine/widgets.h"
#include "shell/drag.h"

class ScrollMesh : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void drag_Dragged(glm::vec2 delta);

  Drag* drag = nullptr;    // (layout) the detector that feeds it, found when the screen starts
  float maxScroll = 0.0f;  // (layout) upper limit of the local y
  float minScroll = 0.0f;  // (layout) lower limit of the local y

 private:
  engine::TextLabel* label_ = nullptr;
  engine::Node* dragNode_ = nullptr;
};

// The size a label's committed text takes when drawn, in its local units: an
// estimate from the font size (Lato averages about half an em per character),
// wrapped at the label's box width.
glm::vec2 EstimateTextSize(const engine::TextLabel& label);
