#pragma once
// The die-area highlight: its picture shows only while a die lies in the
// trigger area of its node.
#include "engine/layout.h"
#include "engine/widgets.h"

namespace engine {
class TriggerArea;
class RigidBody;
class Mesh;
}  // namespace engine

class Blink : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::RigidBody& body);
  void OnTriggerExit(engine::RigidBody& body);

  bool collides = false;

 private:
  engine::TriggerArea* trigger_ = nullptr;
  engine::Sprite* sprite_ = nullptr;
  engine::Mesh* mesh_ = nullptr;
};
