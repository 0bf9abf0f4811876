#pragma once
// The widgets of the group games' set-up dialogs and player rows: the plus and
// minus buttons of the number of players and its label, the character tiles,
// and a player's joker count.
#include <cstdint>

#include "core/audio_emitter.h"
#include "engine/layout.h"
#include "engine/widgets.h"

// The plus and minus buttons share everything but the way they change the
// count: the click, then one step on the roster (which keeps it in range).
class PlayerCountButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

  AudioEmitter* audioEmitter = nullptr;  // (layout)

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

class NumberOfPlayersText : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override { Update(); }
  void Update() override;

 private:
  engine::TextLabel* label_ = nullptr;
};

class JokersText : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Update() override;

  int32_t playerNumber = 1;  // (layout) the roster entry, 1-based

 private:
  engine::TextLabel* label_ = nullptr;
};

// A character tile: tapped to pick the character for the group being filled,
// tapped again to release it. The tile's node is named after its character
// ("Pirate"), whose pictures are "choose_Pirate" and "chosen_Pirate"; a
// picked tile carries its group's badge (group/badge1, badge2: the group's
// colour and number) in its top left corner.
class ChooseCharacter : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void button_ButtonUpEvent();

  bool chosen = false;
  int32_t group = 0;      // the group it was picked for (1 or 2); kept on release
  std::string character;  // "Pirate"

  engine::Sprite* sprite() const { return sprite_; }

 private:
  engine::Button* button_ = nullptr;
  engine::Sprite* sprite_ = nullptr;
  bool shownChosen_ = false;  // the picture shows it picked
  engine::Sprite* badge_ = nullptr;
};

void RegisterGroupWidgets();
