#include "classic/wheel.h"

#include "engine/input.h"

namespace {
// A press is accepted only this long after the last finished-at-once departure.
constexpr double kTapGuard = 0.1;
}  // namespace

Wheel::Wheel() : GameStateCards(TurnStage::Idle, GameStateNames()) {}

void Wheel::Bind(engine::FieldBinder& b) {
  BindSpin(b, node());
  b.Object("spinHint", spinHint);
  BindTextSide(b);
  BindGameStateCards(b);
}

void Wheel::Start() {
  WirePresenter();
  // The bottle may be taken again once a card has gone; Classic's Snitch
  // buttons play no click.
  AddGameStateCards([this] { SetStage(TurnStage::Idle); }, false);
  StartSpin(screen(), audioEmitter);
}

void Wheel::Update() {
  SpinUpdate();
  UpdateHint();
}

void Wheel::UpdateHint() {
  const bool atRest = bottleState == BottleState::Idle && Is(TurnStage::Idle);
  if (spinHint && spinHint->activeSelf() != atRest) spinHint->SetActive(atRest);
}

bool Wheel::MayTakeBottle(double now) const {
  return bottleState == BottleState::Idle && Is(TurnStage::Idle) && now - tap > kTapGuard;
}

void Wheel::SpinEnded() {
  EndSpin();
  // Every finite angle has a sector, so a card has come; should none have,
  // the game must not stay spinning with the bottle at rest.
  if (Is(TurnStage::Spinning)) SetStage(TurnStage::Idle);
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

void Wheel::PressElsewhere(double now) {
  if (Is(TurnStage::Spinning)) {
    // A press on the back button is the button's: the spin goes on.
    if (!engine::Input::PressOnButton()) StopSpin();
    return;
  }
  const bool leaving = cards_.Current() && cards_.Current()->phase == CardPhase::Out;
  // No drag can start in the tenth of a second after a departure was
  // finished at once, although the card is gone much sooner.
  if (cards_.Tap() && leaving) tap = now;
}
