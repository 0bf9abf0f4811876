#include "classic/wheel.h"

#include <cmath>
#include <random>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "games/game_state_cards.h"

using engine::Input;

namespace {
// Ray tests reach this far, and the test for something in front of the wheel
// stops this short of it.
constexpr float kRayLength = 100000000.0f;
constexpr float kInFront = 0.01f;
// A press is accepted only this long after the last finished-at-once departure.
constexpr double kTapGuard = 0.1;
// The wheel face's drawn scale; its sprite size is in these units.
constexpr float kFaceScale = 540.0f;
// The collider added to a wheel without one: the face's size, this thick.
constexpr float kColliderDepth = 0.4f;
}  // namespace

Wheel::Wheel() : CardGame(TurnStage::Idle, GameStateNames()) {}

void Wheel::Bind(engine::FieldBinder& b) {
  b.Attached("viewCamera", viewCamera);
  b.Object("bottleSprite", bottleSprite);
  b.Clip("SpinningClip", SpinningClip);
  BindTextSide(b);
  for (auto [field, out] : {std::pair{"truthCard", &truthCard},
                            {"dareCard", &dareCard},
                            {"goCard", &goCard},
                            {"shotCard", &shotCard},
                            {"snitchCard", &snitchCard}})
    b.Object(field, *out);
  for (engine::Node* oneSided : {shotCard, snitchCard})
    if (oneSided &&
        !(oneSided->FindChild("Sprite") && oneSided->FindChild("Sprite")->Get<engine::Sprite>()))
      b.Error("card '" + oneSided->name + "' has no child \"Sprite\" with a picture");
  b.Attached("truthButton", truthButton);
  b.Attached("dareButton", dareButton);
  b.Attached("shotButton", shotButton);
  b.Clip("TruthClip", TruthClip);
  b.Clip("DareClip", DareClip);
  b.Clip("GoClip", GoClip);
  b.Clip("ShotClip", ShotClip);
  b.Clip("SnitchClip", SnitchClip);
  b.Clip("SecondShotClip", SecondShotClip);
  // The wheel's face: a sprite of its own size, with a picture for every sector.
  face_ = node().Get<engine::Sprite>();
  if (!face_ || face_->size.x <= 0.0f || face_->size.y <= 0.0f) {
    b.Error("the wheel '" + node().name + "' has no sprite of a given size");
    face_ = nullptr;
    return;
  }
  for (WheelState s : {WheelState::None, WheelState::Go, WheelState::Truth, WheelState::Dare,
                       WheelState::Shot, WheelState::Snitch})
    if (!engine::Pictures::Has(face_->collection, spin::GlowPicture(s)))
      b.Error("no picture '" + face_->collection + "/" + std::string(spin::GlowPicture(s)) +
              "' for the wheel '" + node().name + "'");
}

void Wheel::BuildCardTable() {
  WirePresenter();
  // The bottle may be taken again once a card has gone; Classic's Snitch
  // buttons play no click.
  AddGameStateCards(cards_, {.truthCard = truthCard,
                             .dareCard = dareCard,
                             .goCard = goCard,
                             .shotCard = shotCard,
                             .snitchCard = snitchCard,
                             .truthButton = truthButton,
                             .dareButton = dareButton,
                             .shotButton = shotButton,
                             .truthClip = TruthClip,
                             .dareClip = DareClip,
                             .goClip = GoClip,
                             .shotClip = ShotClip,
                             .snitchClip = SnitchClip,
                             .secondShotClip = SecondShotClip,
                             .clickOnChoice = false,
                             .after = [this] { SetStage(TurnStage::Idle); }});
}

void Wheel::AddColliderIfNone() {
  if (node().Get<engine::BoxCollider>()) return;
  auto& c = node().Add<engine::BoxCollider>(engine::PhysicsWorld::Of(screen()));
  c.size = {face_->size.x, face_->size.y, kColliderDepth};
}

void Wheel::Start() {
  BuildCardTable();
  AddColliderIfNone();
  tap = engine::Time::Now();
}

// ------------------------------------------------------------------ spin

float Wheel::BottleAngle() const {
  return bottleSprite ? spin::Wrap360(bottleSprite->rotation.z) : 0.0f;
}

void Wheel::SetBottleAngle(float degrees) {
  if (bottleSprite) bottleSprite->rotation.z = spin::Wrap360(degrees);
}

float Wheel::PointerAngle() const {
  glm::vec2 p = Input::PointerPosition();
  return spin::PointerAngle(p.x, p.y, float(engine::Display::Width()),
                            float(engine::Display::Height()));
}

Wheel::Ray Wheel::RayAtPointer() const {
  auto* wheel = node().Get<engine::BoxCollider>();
  if (!viewCamera || !wheel) return Ray::Miss;
  engine::Ray ray = viewCamera->ScreenPointToRay(Input::PointerPosition());
  auto hit = wheel->RayTest(ray, kRayLength);
  if (!hit) return Ray::Miss;
  // The wheel itself, found again through rounding, is not in front of itself.
  auto front = wheel->world().RayTest(ray, hit->distance - kInFront);
  return front && front->node != &node() ? Ray::Blocked : Ray::Wheel;
}

bool Wheel::MayStartDrag(double now) const {
  return bottleState == BottleState::Idle && Is(TurnStage::Idle) && now - tap > kTapGuard;
}

void Wheel::Update() {
  const double now = engine::Time::Now();
  // 1. A press on the wheel takes the bottle; any other press goes to the
  // cards. A press that began on a button (back) is the button's.
  if (MayStartDrag(now)) {
    if (Input::PointerHeld() && !Input::PressOnButton() && RayAtPointer() == Ray::Wheel)
      StartDrag(now);
  } else if (Input::PointerPressed()) {
    PressOnCards(now);
  }
  // 2. The bottle follows the finger (from the frame of the press on).
  if (bottleState == BottleState::Pushing) DragStep(now);
  // 3. It turns on its own and slows down (from the frame of the release on).
  if (bottleState == BottleState::Spinning) SpinStep(engine::Time::Delta());
  // 4.
  UpdateWheelState();
}

void Wheel::StartDrag(double now) {
  bottleState = BottleState::Pushing;
  measureStart = now;
  startAngle = PointerAngle();
  flick_.Reset();
}

void Wheel::DragStep(double now) {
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

void Wheel::EndMeasurement() {
  bottleState = BottleState::Spinning;
  SetStage(TurnStage::Spinning);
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
    // spin; the sector under the bottle gives the card.
    Settle();
    return;
  }
  std::mt19937 gen = engine::Random::NewGenerator();
  const spin::SectorDraw& row =
      spin::kSectorDraws[size_t(std::uniform_int_distribution<int>(0, 4)(gen))];
  const int extra = std::uniform_int_distribution<int>(0, row.bound - 1)(gen);
  targetState = row.sector;
  targetRotation =
      spin::TargetRotation(rotationSpeed, spinningTime, row.base, extra, BottleAngle());
  decelerationSpeed = spin::Deceleration(rotationSpeed, targetRotation);
  if (audioEmitter) audioEmitter->Play(SpinningClip);
}

void Wheel::SpinStep(float dt) {
  const float v = rotationSpeed, k = decelerationSpeed;
  if (rotate == Rotate::CCW && v > 0.0f) rotationSpeed = v - k * dt > 0.0f ? v - k * dt : 0.0f;
  if (rotate == Rotate::CW && v < 0.0f) rotationSpeed = v - k * dt < 0.0f ? v - k * dt : 0.0f;
  // The end check.
  if (rotationSpeed == 0.0f && targetRotation != 0.0f && targetState != WheelState::None) Settle();
  SetBottleAngle(BottleAngle() + rotationSpeed * dt);
}

void Wheel::Settle() {
  rotationSpeed = 0.0f;
  decelerationSpeed = 0.0f;
  UpdateWheelState();
  EndSpin();
  targetState = WheelState::None;
  bottleState = BottleState::Idle;
  // Every finite angle has a sector, so a card has come; should none have,
  // the game must not stay spinning with the bottle at rest.
  if (Is(TurnStage::Spinning)) SetStage(TurnStage::Idle);
}

void Wheel::StopSpin() {
  SetBottleAngle(targetRotation);
  Settle();
}

void Wheel::EndSpin() {
  switch (wheelState) {
    case WheelState::Go:
      ShowGo(0.0f);
      break;
    case WheelState::Truth:
      ShowTruth(0.0f);
      break;
    case WheelState::Dare:
      ShowDare(0.0f);
      break;
    case WheelState::Shot:
      ShowShot(0.0f);
      break;
    case WheelState::Snitch:
      ShowSnitch();
      break;
    case WheelState::None:
      break;
  }
}

void Wheel::UpdateWheelState() {
  if (auto sector = spin::SectorOf(BottleAngle())) wheelState = *sector;
  if (face_) face_->SetSprite(spin::GlowPicture(wheelState));
  node().scale = glm::vec3(kFaceScale);
}

// ------------------------------------------------------------------ cards

void Wheel::PressOnCards(double now) {
  if (Is(TurnStage::Spinning)) {
    // A press on the back button is the button's: the spin goes on.
    if (!Input::PressOnButton()) StopSpin();
    return;
  }
  const bool leaving = cards_.Current() && cards_.Current()->phase == CardPhase::Out;
  // No drag can start in the tenth of a second after a departure was
  // finished at once, although the card is gone much sooner.
  if (cards_.Tap() && leaving) tap = now;
}
