/*
 * Carries a dice game through its turn. A throw moves the stage from Idle to Rolling, the stop
 * turns the die's face into a card kind for the presenter, and BackToIdle ends the turn and
 * unlocks the die a second later. The steps share the stage and card: a stop counts only while
 * Rolling, the die is unlocked only while Idle, and card holds the card-die's random draw until a
 * thrown face replaces it. ListenToDie has to run at start-up, or neither die event reaches the
 * game.
 */
#include "games/dice_card_game.h"

#include <random>

#include "content/language_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/mesh.h"
#include "engine/model_animation.h"
#include "engine/random.h"
#include "games/game_state.h"
#include "games/group_game_states.h"

namespace {
constexpr const char* kCardDieClip = "Take 001";

// The walk goes on after a match, so the test on found keeps the first mesh from being replaced by
// a later one. A null node gives null, which callers must test.
engine::Mesh* MeshIn(engine::Node* n) {
  engine::Mesh* found = nullptr;
  if (n)
    n->Walk([&](engine::Node& at) {
      if (!found) found = at.Get<engine::Mesh>();
    });
  return found;
}
}  // namespace

template <typename State>
void DiceCardGame<State>::BindCards(engine::FieldBinder& b,
                                    std::initializer_list<CardField> cards) {
  for (const CardField& c : cards) {
    // Bound first, because the check below reads the node back through the same pointer.
    b.Object(c.field, *c.node);
    engine::Node* n = *c.node;
    if (n && c.oneSided &&
        !(n->FindChild("Sprite") && n->FindChild("Sprite")->Get<engine::Sprite>()))
      b.Error("card '" + n->name + "' has no child \"Sprite\" with a picture");
  }
}

template <typename State>
void DiceCardGame<State>::BindDiceGame(engine::FieldBinder& b) {
  // A face may leave out its texture or field. It can still be drawn, and the card-die then keeps
  // the picture it had.
  for (const CardDieFace& face : rules_.cardDie)
    if (face.texture && face.field) b.Picture(face.field, *face.texture);
  b.Object("dice", dice);
  if (dice && !dice->Get<engine::ModelAnimation>())
    b.Error("the card-die '" + dice->name + "' has no animation");
  if (dice && !MeshIn(dice)) b.Error("the card-die '" + dice->name + "' has no mesh");
  this->BindTextSide(b);
  b.Clip("DiceClip", DiceClip);
  b.Object("tapToRollSprite", tapToRollSprite);
  b.BehaviourOn("swipeControl", swipeControl);
  // Behaviours step in layout order. The game must step before the die control,
  // so that a press in the frame the die stops is not also taken as a tap on
  // the card that the stop brings in.
  if (!b.screen().FindBehaviours<DiceSwipeControl>().empty())
    b.Error("the game controller must come before the die control in the layout");
}

template <typename State>
void DiceCardGame<State>::ResetCardDie() {
  if (auto* anim = dice ? dice->Get<engine::ModelAnimation>() : nullptr) {
    if (auto* st = anim->State(kCardDieClip)) {
      st->time = 0.0f;
      // Set only here: ThrowDice rewinds the clip but leaves its speed alone, so later throws rely
      // on this step having run.
      st->speed = 2.25f;
    }
    // Sampled after the rewind and before the stop, so that the model takes the pose of time 0.
    anim->Sample();
    anim->Stop(kCardDieClip);
  }
  // The draw also sets card, so there is a kind to show even before a face has been read.
  SetCardDiePicture(GetRandomTexture());
}

template <typename State>
void DiceCardGame<State>::HideHint() {
  if (tapToRollSprite) tapToRollSprite->SetActive(false);
}

template <typename State>
void DiceCardGame<State>::ListenToDie() {
  if (!swipeControl) return;
  // Each call adds another pair of handlers, so call this once. They hold this, so the game must
  // still exist whenever the die raises an event.
  swipeControl->DiceStopped.Add(
      [this](DiceSwipeControl& s, const DiceEventArgs& a) { DiceStopped(s, a); });
  swipeControl->DiceThrown.Add(
      [this](DiceSwipeControl& s, const DiceEventArgs& a) { DiceThrown(s, a); });
}

template <typename State>
void DiceCardGame<State>::QuitOnBackKey() {
  if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
}

template <typename State>
void DiceCardGame<State>::UpdateHint() {
  if (!tapToRollSprite) return;
  // The hint appears when the die is throwable and the game idle, and goes once the die is locked
  // and rolling. In other combinations it stays as it is: a die locked while still Idle keeps its
  // hint until Rolling begins.
  const bool throwable = swipeControl && swipeControl->isDiceThrowable;
  const bool shown = tapToRollSprite->activeSelf();
  if (throwable && !shown && this->Is(TurnStage::Idle)) tapToRollSprite->SetActive(true);
  if (!throwable && shown && this->Is(TurnStage::Rolling)) tapToRollSprite->SetActive(false);
}

template <typename State>
bool DiceCardGame<State>::TapCards() {
  return engine::Input::PointerPressed() && this->cards_.Tap();
}

template <typename State>
void DiceCardGame<State>::BackToIdle() {
  // The stage is set first because the delayed unlocking does nothing unless it finds the game
  // Idle.
  this->SetStage(TurnStage::Idle);
  ActivateDiceAfterDelay(1.0f);
}

template <typename State>
void DiceCardGame<State>::DiceThrown(DiceSwipeControl&, const DiceEventArgs&) {
  engine::Log::Write("Dice has been thrown");
  // Forgets the last card, so Current() is empty when the roll begins.
  this->cards_.SetCurrent(std::nullopt);
  this->SetStage(TurnStage::Rolling);
}

template <typename State>
void DiceCardGame<State>::DiceStopped(DiceSwipeControl&, const DiceEventArgs&) {
  if (!this->Is(TurnStage::Rolling)) return;
  engine::Log::Write("Dice has stopped");
  ShowCard();
}

template <typename State>
void DiceCardGame<State>::ShowCard() {
  // Faces count from 1 and the table from 0: face 4 reads faces[3], which is Dare in the Festival
  // game. A face outside 1 to 6 leaves card as it was.
  const int face = swipeControl ? swipeControl->diceCount : 0;
  // No face (no die): the card-die's kind.
  if (face >= 1 && face <= 6) card = rules_.faces[size_t(face - 1)];
  this->cards_.Show(card, 0.0f);
}

template <typename State>
std::string DiceCardGame<State>::GetRandomTexture() {
  // A new generator each call, seeded from the one seeded source.
  std::mt19937 gen = engine::Random::NewGenerator();
  const auto& face = rules_.cardDie[size_t(engine::UniformInt(gen, 0, 5))];
  // Besides returning a picture this changes card, the kind ShowCard falls back on.
  card = face.card;
  return face.texture ? *face.texture : std::string();
}

template <typename State>
void DiceCardGame<State>::SetCardDiePicture(const std::string& picture) {
  if (auto* mesh = MeshIn(dice); mesh && !picture.empty()) mesh->material.SetMainPicture(picture);
}

template <typename State>
void DiceCardGame<State>::ThrowDice() {
  if (auto* anim = dice ? dice->Get<engine::ModelAnimation>() : nullptr) {
    // Rewound and stopped before Play, so a throw made while the clip still runs starts again from
    // its first frame.
    if (auto* st = anim->State(kCardDieClip)) st->time = 0.0f;
    anim->Sample();
    anim->Stop(kCardDieClip);
    SetCardDiePicture(GetRandomTexture());
    anim->Play(kCardDieClip);
  }
  // Outside the block above, so the sound does not depend on the card-die having an animation.
  if (this->audioEmitter) this->audioEmitter->Play(DiceClip);
}

template <typename State>
void DiceCardGame<State>::ActivateDiceAfterDelay(float delay) {
  // An earlier wait is not cancelled by a new call; each one checks the stage for itself when its
  // time is up.
  this->StartRoutine(Activation(delay));
}

template <typename State>
engine::Routine DiceCardGame<State>::Activation(float delay) {
  co_await engine::WaitSeconds(delay);
  // A die thrown meanwhile, or a card or dialog that came up, keeps it locked:
  // no card is ever on display with the die throwable.
  if (swipeControl && this->Is(TurnStage::Idle)) swipeControl->isDiceThrowable = true;
}

// The member templates are defined in this source file, so a game with another state type needs
// its own line here or it will not link.
template class DiceCardGame<GameState>;
template class DiceCardGame<HenGameState>;
template class DiceCardGame<FestivalGameState>;
template class DiceCardGame<PartyGameState>;
