#pragma once
// The Classic screen's own controller: the Classic card lists, the back key,
// and the decorative background of coloured balls, a grid twelve rows high
// and as many columns as the camera's aspect ratio allows, drawn as one
// static sprite batch. Two balls next to each other in column order never
// look alike. The wheel and the cards are the Wheel's.
#include <string>

#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/sprite_batch.h"

class ClassicGameSceneScript : public engine::Behaviour {
 public:
  std::string ballCollection;  // the picture collection of "Ball0" ... "Ball28"
  engine::Node* backgroundObject = nullptr;
  engine::Node* screenCamera = nullptr;
  engine::SpriteBatch* batcher = nullptr;
  float width = 0.0f, height = 0.0f;  // ball columns and rows
  float scale = 0.0f;                 // ball spacing factor

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // The ball background on backgroundObject (the screen's set-up, before the
  // controllers start their games).
  void BuildBackground();
};
