#pragma once
// The help page: the full-screen rules picture of the game and mode chosen on
// the carousel, in the active language.
#include "engine/layout.h"
#include "engine/widgets.h"

class BackButton;

class HelpSceneScript : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  engine::Sprite* backgroundSprite = nullptr;  // (layout)
  BackButton* backbutton = nullptr;            // (layout) found when the screen starts

 private:
  engine::Node* backNode_ = nullptr;
};
