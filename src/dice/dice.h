#pragma once
// The die itself: it sits on the thrown die (a copy of the die template) and
// reads which face points up.
#include <glm/glm.hpp>
#include <string>

#include "engine/layout.h"
#include "engine/screen.h"

class Dice : public engine::Behaviour {
 public:
  ~Dice() override;

  int diceCount = 0;  // the face read last, 1 to 6
  // The die that started last. Cleared when that die goes (its screen ends),
  // so every reader checks it first.
  static inline Dice* Instance = nullptr;
  std::string diceTexture;  // "collection/name": the picture of the faces

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override { regularDiceCount(); }

  void regularDiceCount();
  int GetDiceCount();

  // The face that points up for a die turned by this world rotation; ties go
  // to the first axis in the order forward, back, up, down, right, left.
  static int FaceUp(const glm::mat3& worldRotation);
};

void RegisterDiceBehaviours();
