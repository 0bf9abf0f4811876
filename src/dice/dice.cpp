/*
 * Reads the upward face of a die from its world rotation and publishes the die through Instance
 * once it starts. The face is found by turning each face axis with the die and comparing it with
 * world up. Update repeats the reading every frame, so diceCount follows a rolling die.
 */
#include "dice/dice.h"

#include "dice/dice_swipe_control.h"
#include "engine/mesh.h"
#include "engine/physics.h"

namespace {
// The die's faces by the local axis that points out of them.
struct FaceAxis {
  glm::vec3 axis;
  int face;
};
constexpr FaceAxis kFaces[] = {
    {{0, 0, 1}, 5},   // forward
    {{0, 0, -1}, 2},  // back
    {{0, 1, 0}, 3},   // up
    {{0, -1, 0}, 4},  // down
    {{1, 0, 0}, 6},   // right
    {{-1, 0, 0}, 1},  // left
};
}  // namespace

Dice::~Dice() {
  // A newer die may have taken Instance over, and an older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void Dice::Bind(engine::FieldBinder& b) {
  b.Picture("diceTexture", diceTexture);
  if (!node().Get<engine::RigidBody>()) b.Error("the die '" + node().name + "' has no body");
}

void Dice::Start() {
  if (auto* body = node().Get<engine::RigidBody>()) body->SetSolverIterations(250);
  Instance = this;
  if (auto* mesh = node().Get<engine::Mesh>(); mesh && !diceTexture.empty())
    mesh->material.SetMainPicture(diceTexture);
}

int Dice::FaceUp(const glm::mat3& rot) {
  const glm::vec3 up(0, 1, 0);
  int value = 0;
  float best = 0.0f;
  for (const auto& f : kFaces) {
    // The dot product is 1 for an axis pointing straight up and 0 for a level one; an unturned die
    // gives face 3.
    float d = glm::dot(rot * f.axis, up);
    if (d > best) {
      value = f.face;
      best = d;
    }
  }
  return value;
}

void Dice::regularDiceCount() {
  int face = FaceUp(node().WorldRotation());
  // A 0 from FaceUp keeps the earlier face. GetDiceCount clears the count first, so there a 0 can
  // come out.
  if (face) diceCount = face;
}

int Dice::GetDiceCount() {
  diceCount = 0;
  regularDiceCount();
  return diceCount;
}

void RegisterDiceBehaviours() {
  engine::Layout::RegisterBehaviour("Dice", [] { return std::make_unique<Dice>(); });
  engine::Layout::RegisterBehaviour("DiceSwipeControl",
                                    [] { return std::make_unique<DiceSwipeControl>(); });
}
