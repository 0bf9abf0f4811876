#pragma once
// The widgets of the group games' set-up dialogs: the plus and minus buttons
// of the number of players and the character tiles.
#include <cstdint>

#include "engine/layout.h"
#include "engine/widgets.h"
#include "shell/emitter_field.h"

class MoreButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

  EmitterField audioEmitter;  // (layout)

 private:
  engine::Button* button_ = nullptr;
};

class LessButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

  EmitterField audioEmitter;  // (layout)

 private:
  engine::Button* button_ = nullptr;
};

// A character tile: tapped to pick the character for the group being filled,
// tapped again to release it. Its sprite pairs a "choose" and a "chosen" name.
class ChooseCharacter : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void button_ButtonUpEvent();

  bool chosen = false;
  int32_t group = 0;  // the group it was picked for (1 or 2); kept on release

 private:
  engine::Button* button_ = nullptr;
  engine::Sprite* sprite_ = nullptr;
};
