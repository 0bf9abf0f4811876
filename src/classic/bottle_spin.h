#pragma once
// The bottle over Classic's wheel: the player drags it round and lets go; it
// turns on with the speed of the flick, slows down and stops on a drawn
// sector. The sector under the bottle glows all the time, and a press while
// it turns stops it at once. This part knows nothing of cards: the game that
// owns the wheel says when the bottle may be taken, where other presses go
// and what a stop brings.
//
// The wheel's face is the sprite on the owner's node, and the press is found
// by a ray from viewCamera through the pointer against the wheel's collider
// (added when the layout gives none), with nothing in front of it.
#include <string>

#include "classic/wheel_spin.h"
#include "core/audio_emitter.h"
#include "core/enums.h"
#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/widgets.h"

class BottleSpin {
 public:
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

  virtual ~BottleSpin() = default;

  // The glowing sector follows the bottle's angle.
  void UpdateWheelState();
  // The drag has ended: the spin starts with the flick's speed. A press let
  // go slower than a spin brings nothing: the bottle goes back to where it
  // rested, so a still tap can not pick a sector.
  void EndMeasurement();
  // A press while the bottle turns: it stops at targetRotation.
  void StopSpin();
  // The bottle's angle as read back, in [0, 360).
  float BottleAngle() const;
  // The wheel's face.
  engine::Sprite* Face() const { return face_; }

 protected:
  // The spin's fields of the layout, and the wheel's face on wheel.
  void BindSpin(engine::FieldBinder& b, engine::Node& wheel);
  // Start-up: the collider, and no press counts in the first tenth of a second.
  void StartSpin(engine::Screen& screen, AudioEmitter* audio);
  // The frame's step: a press on the wheel takes the bottle, which follows
  // the finger, then turns on its own.
  void SpinUpdate();

  // What the owner decides.
  virtual bool MayTakeBottle(double now) const = 0;
  // A press let go without a flick: the bottle is back where it rested.
  virtual void SpinCancelled() = 0;
  // A press that could not take the bottle.
  virtual void PressElsewhere(double now) = 0;
  virtual void SpinStarted() = 0;
  // The bottle rests on wheelState.
  virtual void SpinEnded() = 0;

 private:
  enum class Ray { Miss, Blocked, Wheel };
  // The ray through the pointer: it misses the wheel, finds something in
  // front of it, or reaches it.
  Ray RayAtPointer() const;
  float PointerAngle() const;
  void SetBottleAngle(float degrees);
  void StartDrag(double now);
  void DragStep(double now);
  void SpinStep(float dt);
  // The spin is over: the bottle rests and the owner hears of it.
  void Settle();

  float restAngle_ = 0.0f;  // where the bottle rested when the press took it
  engine::Node* wheel_ = nullptr;
  engine::Sprite* face_ = nullptr;
  AudioEmitter* audio_ = nullptr;
  spin::FlickMeter flick_;
};
