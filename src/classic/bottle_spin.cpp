#include "classic/bottle_spin.h"

#include <cmath>
#include <random>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/pictures.h"
#include "engine/random.h"

using engine::Input;

namespace {
// Ray tests reach this far, and the test for something in front of the wheel
// stops this short of it.
constexpr float kRayLength = 100000000.0f;
constexpr float kInFront = 0.01f;
// The wheel face's drawn scale; its sprite size is in these units.
constexpr float kFaceScale = 540.0f;
// The collider added to a wheel without one: the face's size, this thick.
constexpr float kColliderDepth = 0.4f;
}  // namespace

void BottleSpin::BindSpin(engine::FieldBinder& b, engine::Node& wheel) {
  wheel_ = &wheel;
  b.Attached("viewCamera", viewCamera);
  b.Object("bottleSprite", bottleSprite);
  b.Clip("SpinningClip", SpinningClip);
  // The wheel's face: a sprite of its own size, with a picture for every sector.
  face_ = wheel.Get<engine::Sprite>();
  if (!face_ || face_->size.x <= 0.0f || face_->size.y <= 0.0f) {
    b.Error("the wheel '" + wheel.name + "' has no sprite of a given size");
    face_ = nullptr;
    return;
  }
  for (WheelState s : {WheelState::None, WheelState::Go, WheelState::Truth, WheelState::Dare,
                       WheelState::Shot, WheelState::Snitch})
    if (!engine::Pictures::Has(face_->collection, spin::GlowPicture(s)))
      b.Error("no picture '" + face_->collection + "/" + std::string(spin::GlowPicture(s)) +
              "' for the wheel '" + wheel.name + "'");
}

void BottleSpin::StartSpin(engine::Screen& screen, AudioEmitter* audio) {
  audio_ = audio;
  if (!wheel_->Get<engine::BoxCollider>()) {
    auto& c = wheel_->Add<engine::BoxCollider>(engine::PhysicsWorld::Of(screen));
    c.size = {face_->size.x, face_->size.y, kColliderDepth};
  }
  tap = engine::Time::Now();
}

void BottleSpin::SpinUpdate() {
  const double now = engine::Time::Now();
  // 1. A press on the wheel takes the bottle; any other press goes to the
  // owner. A press that began on a button (back) is the button's.
  if (MayTakeBottle(now)) {
    if (Input::PointerHeld() && !Input::PressOnButton() && RayAtPointer() == Ray::Wheel)
      StartDrag(now);
  } else if (Input::PointerPressed()) {
    PressElsewhere(now);
  }
  // 2. The bottle follows the finger (from the frame of the press on).
  if (bottleState == BottleState::Pushing) DragStep(now);
  // 3. It turns on its own and slows down (from the frame of the release on).
  if (bottleState == BottleState::Spinning) SpinStep(engine::Time::Delta());
  // 4.
  UpdateWheelState();
}

float BottleSpin::BottleAngle() const {
  return bottleSprite ? spin::Wrap360(bottleSprite->rotation.z) : 0.0f;
}

void BottleSpin::SetBottleAngle(float degrees) {
  if (bottleSprite) bottleSprite->rotation.z = spin::Wrap360(degrees);
}

float BottleSpin::PointerAngle() const {
  glm::vec2 p = Input::PointerPosition();
  return spin::PointerAngle(p.x, p.y, float(engine::Display::Width()),
                            float(engine::Display::Height()));
}

BottleSpin::Ray BottleSpin::RayAtPointer() const {
  auto* wheel = wheel_->Get<engine::BoxCollider>();
  if (!viewCamera || !wheel) return Ray::Miss;
  engine::Ray ray = viewCamera->ScreenPointToRay(Input::PointerPosition());
  auto hit = wheel->RayTest(ray, kRayLength);
  if (!hit) return Ray::Miss;
  // The wheel itself, found again through rounding, is not in front of itself.
  auto front = wheel->world().RayTest(ray, hit->distance - kInFront);
  return front && front->node != wheel_ ? Ray::Blocked : Ray::Wheel;
}

void BottleSpin::StartDrag(double now) {
  bottleState = BottleState::Pushing;
  restAngle_ = BottleAngle();
  measureStart = now;
  startAngle = PointerAngle();
  flick_.Reset();
}

void BottleSpin::DragStep(double now) {
  if (!Input::PointerHeld()) {
    EndMeasurement();
    return;
  }
  switch (RayAtPointer()) {
    case Ray::Miss:  // slid off the wheel: let go
      EndMeasurement();
      return;
    case Ray::Blocked:
      return;
    case Ray::Wheel:
      lastAngle = BottleAngle();
      SetBottleAngle(PointerAngle());
      flick_.Add(now, BottleAngle());
      return;
  }
}

void BottleSpin::EndMeasurement() {
  // The flick: the wrapped travel of the drag's last moments gives both the
  // speed and the way it turns.
  const float flick = flick_.Speed();
  if (flick > 0.0f) {
    rotate = Rotate::CCW;
    engine::Log::Write("CCW");
  } else {
    rotate = Rotate::CW;
    engine::Log::Write("CW");
  }
  rotationSpeed = rotate == Rotate::CCW ? std::abs(flick) : -std::abs(flick);
  spinningTime = 3.0f;
  if (std::abs(rotationSpeed) < spin::kMinSpinSpeed) {
    // A press and release, or a drag that stopped before it was let go: no
    // spin and no card; the bottle goes back to where it rested.
    rotationSpeed = 0.0f;
    SetBottleAngle(restAngle_);
    bottleState = BottleState::Idle;
    UpdateWheelState();
    SpinCancelled();
    return;
  }
  bottleState = BottleState::Spinning;
  SpinStarted();
  std::mt19937 gen = engine::Random::NewGenerator();
  const spin::SectorDraw& row =
      spin::kSectorDraws[size_t(std::uniform_int_distribution<int>(0, 4)(gen))];
  const int extra = std::uniform_int_distribution<int>(0, row.bound - 1)(gen);
  targetState = row.sector;
  targetRotation =
      spin::TargetRotation(rotationSpeed, spinningTime, row.base, extra, BottleAngle());
  decelerationSpeed = spin::Deceleration(rotationSpeed, targetRotation);
  if (audio_) audio_->Play(SpinningClip);
}

void BottleSpin::SpinStep(float dt) {
  const float v = rotationSpeed, k = decelerationSpeed;
  if (rotate == Rotate::CCW && v > 0.0f) rotationSpeed = v - k * dt > 0.0f ? v - k * dt : 0.0f;
  if (rotate == Rotate::CW && v < 0.0f) rotationSpeed = v - k * dt < 0.0f ? v - k * dt : 0.0f;
  // The end check.
  if (rotationSpeed == 0.0f && targetRotation != 0.0f && targetState != WheelState::None) Settle();
  SetBottleAngle(BottleAngle() + rotationSpeed * dt);
}

void BottleSpin::Settle() {
  rotationSpeed = 0.0f;
  decelerationSpeed = 0.0f;
  UpdateWheelState();
  SpinEnded();
  targetState = WheelState::None;
  bottleState = BottleState::Idle;
}

void BottleSpin::StopSpin() {
  SetBottleAngle(targetRotation);
  Settle();
}

void BottleSpin::UpdateWheelState() {
  if (auto sector = spin::SectorOf(BottleAngle())) wheelState = *sector;
  if (face_) face_->SetSprite(spin::GlowPicture(wheelState));
  wheel_->scale = glm::vec3(kFaceScale);
}
