#pragma once
// A label that shows one interface text of the active language.
#include <cstdint>

#include "engine/layout.h"
#include "engine/widgets.h"

class TextBox : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override { Update(); }  // right from the screen's first picture
  void Update() override;

  int32_t which = 0;  // (layout) the entry of the "other" list

 private:
  engine::TextLabel* label_ = nullptr;
};
