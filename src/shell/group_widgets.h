#pragma once
// The widgets of the group games' set-up dialogs: the plus and minus buttons
// of the number of players and the character tiles.
#include <cstdint>

#include "engine/layout.h"
#include "engine/widgets.h"
#include "shell/emitter_field.h"

// The plus and minus buttons share everything but the way they change the
// count: the click, then one step on the roster (which keeps it in range).
class PlayerCountButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

  EmitterField audioEmitter;  // (layout)

 protected:
  PlayerCountButton(const char* type, void (*step)()) : type_(type), step_(step) {}

 private:
  const char* type_;
  void (*step_)();
  engine::Button* button_ = nullptr;
};

class MoreButton : public PlayerCountButton {
 public:
  MoreButton();
};

class LessButton : public PlayerCountButton {
 public:
  LessButton();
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
