/*
 * Makes a die from the template at Start, throws it on a swipe and follows it to rest. A press
 * stores screen pixels in initPos; the release turns both points into world points, whose
 * difference gives the push and whose cross product gives the spin. A throw raises DiceThrown, and
 * Update then adds up slow time until it raises DiceStopped. Each throw clears isDiceThrowable,
 * which must be set again before the next one. Update also refreshes diceCount and returns a lost
 * die to the control's position.
 */
#include "dice/dice_swipe_control.h"

#include "dice/dice.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node_template.h"
#include "engine/random.h"

using engine::Input;

void DiceSwipeControl::Bind(engine::FieldBinder& b) {
  b.Object("orignalDice", orignalDice);
  if (orignalDice && !orignalDice->Get<engine::NodeTemplate>())
    b.Error("orignalDice '" + orignalDice->name + "' is not a template");
  b.Attached("dicePlayCam", dicePlayCam);
  b.Bool("isDiceThrowable", isDiceThrowable);
  b.Float("lostBelow", lostBelow);
  b.Float("lostBeyond", lostBeyond);
}

void DiceSwipeControl::Start() {
  generateDice();
  engine::PhysicsWorld::Of(screen()).SetGravity({0.0f, kGravity, 0.0f});
}

void DiceSwipeControl::RandomRotation() {
  if (!diceClone) return;
  int x = engine::Random::Range(0, 180);
  int y = engine::Random::Range(0, 180);
  int z = engine::Random::Range(0, 180);
  diceClone->rotation = glm::vec3(float(x), float(y), float(z));
}

void DiceSwipeControl::generateDice() {
  // The copy goes under the template's parent. Without one no die is made, and the methods here
  // accept a null diceClone.
  if (!orignalDice || !orignalDice->parent()) return;
  std::string error;
  diceClone = engine::Instantiate(screen(), *orignalDice, *orignalDice->parent(), &error);
  if (!diceClone) {
    engine::Log::Write("Cannot make the die: " + error);
    return;
  }
  diceClone->name += "(Clone)";
  diceClone->SetWorldPosition(node().WorldPosition());
  RandomRotation();
}

void DiceSwipeControl::enableTheDice() {
  RandomRotation();
}

void DiceSwipeControl::resetDice() {
  if (!diceClone) return;
  diceClone->SetWorldPosition(node().WorldPosition());
  RandomRotation();
  if (auto* body = DiceBody()) body->Halt();
}

engine::RigidBody* DiceSwipeControl::DiceBody() const {
  return diceClone ? diceClone->Get<engine::RigidBody>() : nullptr;
}

float DiceSwipeControl::DiceSpeed() const {
  auto* body = DiceBody();
  return body ? body->Speed() : 0.0f;
}

void DiceSwipeControl::addForce(glm::vec3 lastPos) {
  if (auto* body = DiceBody()) {
    body->AddTorqueImpulse(glm::cross(lastPos, initPos) * kTorqueFactor);
    // The aim is raised by kLift: a release point at height 3 aims at 15. The factor of mass in
    // the next step gives light and heavy dice the same acceleration.
    glm::vec3 target = lastPos + glm::vec3(0.0f, kLift, 0.0f);
    body->AddForce((target - initPos) * kForceFactor * body->mass);
  }
  // Handlers run before the state below is cleared, so they still see the previous hasDiceStopped.
  DiceThrown.Raise(*this, DiceEventArgs{});
  hasDiceStopped = false;
  // Slow moments before this throw belong to the last rest, not to this one.
  stopTime = 0.0f;
}

engine::Routine DiceSwipeControl::getDiceCount() {
  // Without this wait the speed test could pass before the throw has set the die moving.
  co_await engine::WaitSeconds(1.0);
  while (DiceSpeed() > kStillSpeed) co_await engine::NextFrame();
  if (Dice::Instance) Dice::Instance->regularDiceCount();
  co_await engine::WaitSeconds(5.0);
  // Instance is tested again because the die may have gone during the wait.
  if (Dice::Instance) diceCount = Dice::Instance->GetDiceCount();
  if (auto* body = DiceBody()) body->ClearConstraints();
}

bool DiceSwipeControl::LeftTheTable() const {
  if (!diceClone) return false;
  glm::vec3 at = diceClone->WorldPosition(), home = node().WorldPosition();
  glm::vec2 sideways(at.x - home.x, at.z - home.z);
  return at.y < home.y - lostBelow || glm::length(sideways) > lostBeyond;
}

void DiceSwipeControl::Update() {
  // A press that began on a button (the back button...) belongs to that
  // button: its release never throws the die.
  if (isDiceThrowable && !Input::PressOnButton()) {
    if (Input::PointerPressed()) {
      glm::vec2 p = Input::PointerPosition();
      initPos = glm::vec3(p, 0.0f);
      pressSeen_ = true;
    }
    if (Input::PointerReleased() && dicePlayCam) {
      glm::vec2 p = Input::PointerPosition();
      // A press made before the die became throwable left no press point:
      // the release point stands in for it.
      if (!pressSeen_) initPos = glm::vec3(p, 0.0f);
      pressSeen_ = false;
      glm::vec3 lastPos = dicePlayCam->ScreenToWorldPoint({p.x, p.y, kThrowDistance});
      initPos = dicePlayCam->ScreenToWorldPoint(initPos);
      enableTheDice();
      addForce(lastPos);
      isDiceThrowable = false;
      StartRoutine(getDiceCount());
    }
  } else {
    pressSeen_ = false;
  }

  // Slow frames add up even with faster ones between them. At 0.2 seconds a frame, the third slow
  // one brings the sum to 0.6, which passes kRestSeconds.
  if (!hasDiceStopped && DiceSpeed() < kSlowSpeed) stopTime += engine::Time::Delta();
  if (stopTime > kRestSeconds && !hasDiceStopped) {
    // Set before the event, so a handler already finds the die stopped.
    hasDiceStopped = true;
    DiceStopped.Raise(*this, DiceEventArgs{});
    stopTime = 0.0f;
  }

  if (Dice::Instance) {
    // Cleared first because regularDiceCount keeps the old face when none points up.
    Dice::Instance->diceCount = 0;
    Dice::Instance->regularDiceCount();
    diceCount = Dice::Instance->diceCount;
  } else {
    diceCount = 0;
  }

  if (LeftTheTable()) {
    engine::Log::Write("Dice left the table; putting it back");
    resetDice();
  }
}
