#pragma once
// The back button of the inner screens: names its target and passes through
// the loading screen of its game kind.
#include <string>

#include "core/enums.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "shell/emitter_field.h"

class BackButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

  std::string target;                  // (layout) the scene to reach
  GameType gameType = GameType::None;  // (layout) which loading screen to pass through
  EmitterField audioEmitter;           // (layout)

 private:
  engine::Button* button_ = nullptr;
};
