#pragma once
// The Classic wheel: the player drags the bottle round the wheel and lets go;
// the bottle turns on with the speed of the flick, slows down and stops, and
// the sector it points at brings its card. The sector under the bottle glows
// all the time. A press while the bottle turns stops it at once; presses on a
// card finish its animation or send it away, as on every card game.
//
// The wheel's face is the sprite on this behaviour's own node, and the press
// is found by a ray from viewCamera through the pointer against the wheel's
// collider (added when the layout gives none), with nothing in front of it.
#include <string>

#include "classic/wheel_spin.h"
#include "core/audio_emitter.h"
#include "core/enums.h"
#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "games/card_game.h"
#include "games/game_state.h"

class Wheel : public CardGame<GameState> {
 public:
  Wheel();

  // Spin.
  engine::Camera* viewCamera = nullptr;
  engine::Node* bottleSprite = nullptr;
  BottleState bottleState = BottleState::Idle;
  WheelState wheelState = WheelState::None;
  std::string SpinningClip;
  WheelState targetState = WheelState::None;  // the sector drawn for the running spin
  float lastAngle = 0.0f;                     // the bottle's angle before the latest drag step
  double measureStart = 0.0;                  // when the press began
  float startAngle = 0.0f;                    // the pointer's angle at the press
  float rotationSpeed = 0.0f;                 // degrees per second, positive counter-clockwise
  float decelerationSpeed = 0.0f;             // degrees per second squared, sign of the speed
  float targetRotation = 0.0f;
  float spinningTime = 0.0f;
  double tap = 0.0;  // a new press counts only more than 0.1 s after this
  Rotate rotate = Rotate::CW;

  // Cards.
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *shotCard = nullptr,
               *snitchCard = nullptr;
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *shotButton = nullptr;
  std::string TruthClip, DareClip, GoClip, ShotClip, SnitchClip, SecondShotClip;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // The glowing sector follows the bottle's angle.
  void UpdateWheelState();
  // The drag has ended: the spin starts with the flick's speed (or, for a
  // press that did not flick, the card under the bottle comes at once).
  void EndMeasurement();
  // A press while the bottle turns: it stops at targetRotation.
  void StopSpin();
  // The card of the sector under the bottle.
  void EndSpin();

  // The card presentation, with Classic's card table.
  void ShowTruth(float delay) { cards_.Show(Card::Truth, delay); }
  void ShowDare(float delay) { cards_.Show(Card::Dare, delay); }
  void ShowGo(float delay) { cards_.Show(Card::Go, delay); }
  void ShowShot(float delay) { cards_.Show(Card::Shot, delay); }
  void ShowSnitch() { cards_.Show(Card::Snitch, 0.0f); }
  void HideTruth() { cards_.Hide(Card::Truth); }
  void HideDare() { cards_.Hide(Card::Dare); }
  void HideGo() { cards_.Hide(Card::Go); }
  void HideShot() { cards_.Hide(Card::Shot); }
  void HideSnitch() { cards_.Hide(Card::Snitch); }
  void tweenCompleteShot() { cards_.Arrived(Card::Shot); }
  void tweenCompleteSnitch() { cards_.Arrived(Card::Snitch); }
  // The bottle's angle as read back, in [0, 360).
  float BottleAngle() const;
  // The wheel's face.
  engine::Sprite* Face() const { return face_; }

 private:
  enum class Ray { Miss, Blocked, Wheel };
  // The ray through the pointer: it misses the wheel, finds something in
  // front of it, or reaches it.
  Ray RayAtPointer() const;
  float PointerAngle() const;
  void SetBottleAngle(float degrees);
  bool MayStartDrag(double now) const;
  void StartDrag(double now);
  void DragStep(double now);
  void SpinStep(float dt);
  // The spin is over: the bottle rests and its sector's card comes in.
  void Settle();
  // A press that could not start a drag.
  void PressOnCards(double now);
  void BuildCardTable();
  void AddColliderIfNone();

  engine::Sprite* face_ = nullptr;
  spin::FlickMeter flick_;
};
