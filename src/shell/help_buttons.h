#pragma once
// The carousel's help buttons: one per game, opening that game's rules either
// at once or through a small dialog that asks which mode's rules to read.
#include "core/enums.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "shell/emitter_field.h"

class HelpButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();
  void HideDialog();

  engine::Node* dialog = nullptr;  // (layout) the mode-choice dialog
  Game game = Game::Classic;       // (layout)
  bool jokersAvailable = false;    // (layout)

 private:
  engine::Button* button_ = nullptr;
};

class HelpTargetButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

  engine::Node* dialog = nullptr;   // (layout) the dialog it closes
  GameMode mode = GameMode::Shots;  // (layout)
  EmitterField audioEmitter;        // (layout)

 private:
  engine::Button* button_ = nullptr;
};
