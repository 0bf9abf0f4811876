/*
 * The trigger callbacks only record in collides whether a die is in the area; Update carries that
 * flag over to the picture's enabled switch.
 */
#include "shell/blink.h"

#include "engine/layout.h"
#include "engine/mesh.h"
#include "engine/physics.h"

namespace {
bool IsDie(const engine::RigidBody& body) {
  // Any body whose node name contains "dice" counts, in lower case only: "dice_2" matches, "Dice"
  // does not.
  return body.node().name.find("dice") != std::string::npos;
}
}  // namespace

void Blink::Bind(engine::FieldBinder& b) {
  trigger_ = node().Get<engine::TriggerArea>();
  if (!trigger_) b.Error("node '" + node().name + "' has no trigger area for Blink");
  sprite_ = node().Get<engine::Sprite>();
  mesh_ = node().Get<engine::Mesh>();
  // One of the two must exist, because Update falls back on mesh_ without checking it.
  if (!sprite_ && !mesh_) b.Error("node '" + node().name + "' has no sprite or mesh for Blink");
}

void Blink::Start() {
  trigger_->Entered.Add([this](engine::RigidBody& body) { OnTriggerEnter(body); });
  trigger_->Exited.Add([this](engine::RigidBody& body) { OnTriggerExit(body); });
}

void Blink::OnTriggerEnter(engine::RigidBody& body) {
  if (IsDie(body)) collides = true;
}

void Blink::OnTriggerExit(engine::RigidBody& body) {
  if (IsDie(body)) collides = false;
}

void Blink::Update() {
  // The highlight is a sprite on a 2D screen or a textured quad in a 3D scene.
  bool& shown = sprite_ ? sprite_->enabled : mesh_->enabled;
  if (shown != collides) shown = collides;
}
