#pragma once
// The swipe-thrown die: turns a press and release into a throw of the die in
// play, watches it until it rests and tells the game with two events.
//
// The die scene (table, walls, camera, die template) is screen data; the
// control sits where the die starts, inside that scene.
#include <glm/glm.hpp>

#include "engine/camera.h"
#include "engine/event.h"
#include "engine/layout.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/screen.h"

class DiceSwipeControl;

// The die events carry no data of their own.
struct DiceEventArgs {};
using DiceEvent = engine::Event<DiceSwipeControl&, const DiceEventArgs&>;

class DiceSwipeControl : public engine::Behaviour {
 public:
  static constexpr float kGravity = -1250.0f;
  static constexpr float kThrowDistance = 25.0f;  // from the camera, for the release point
  static constexpr float kLift = 12.0f;
  static constexpr float kForceFactor = 150.0f;
  static constexpr float kTorqueFactor = 1000.0f;
  static constexpr float kSlowSpeed = 20.0f;   // below this the die counts as resting
  static constexpr float kStillSpeed = 0.05f;  // the settle watch waits for this
  static constexpr float kRestSeconds = 0.5f;

  engine::Node* orignalDice = nullptr;  // the die template
  int diceCount = 0;                    // the face read last; 0 while there is no die
  engine::Camera* dicePlayCam = nullptr;
  bool isDiceThrowable = true;
  bool hasDiceStopped = false;
  engine::Node* diceClone = nullptr;
  glm::vec3 initPos{0.0f};
  float stopTime = 0.0f;
  DiceEvent DiceStopped;
  DiceEvent DiceThrown;

  // Screen data: a die this far below the control, or this far from it
  // sideways, has left the table and is put back.
  float lostBelow = 50.0f;
  float lostBeyond = 100.0f;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void generateDice();
  void enableTheDice();
  void addForce(glm::vec3 lastPos);
  engine::Routine getDiceCount();
  void resetDice();

  engine::RigidBody* DiceBody() const;
  // The body's linear speed, 0 without a die.
  float DiceSpeed() const;

 private:
  void RandomRotation();
  bool LeftTheTable() const;
  bool pressSeen_ = false;  // a press was recorded while the die was throwable
};
