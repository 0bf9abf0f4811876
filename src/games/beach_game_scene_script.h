/*
 * Declares the Beach controller, a thin layer of named methods over the presenter cards_. The
 * public node, button, label and clip fields are filled by Bind and read from Start onwards. Show
 * and Hide methods pass a fixed card kind to the presenter, while CardOutComplete is written for
 * this game because it decides when the turn ends.
 */
#pragma once
// The Beach game: throw the die, the face picks one of six cards, tap it away,
// throw again. No roster; whoever holds the device plays.
#include <cstdint>
#include <string>

#include "core/audio_emitter.h"
#include "core/enums.h"
#include "dice/dice_swipe_control.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "games/card_presenter.h"
#include "games/game_state.h"

class BeachGameSceneScript : public engine::Behaviour {
 public:
  BeachGameSceneScript() : cards_(*this) {}

  // Card-die pictures, one per kind ("collection/name").
  std::string truthTexture, goTexture, dareTexture, battleTexture, snitchTexture, shotTexture;
  engine::Node* dice = nullptr;  // the card-die (decorative; not the thrown die)
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *snitchCard = nullptr,
               *shotCard = nullptr, *backSide = nullptr, *battleCard = nullptr;
  // The badge on the text side, shown only for cards that name a picture for it.
  engine::Sprite* backsideTarget = nullptr;
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *shotButton = nullptr;
  // Names of sound clips. The presenter plays no sound for a card whose clip name is empty.
  std::string DareClip, TruthClip, GoClip, ShotClip, SnitchClip, SecondShotClip, DiceClip;
  engine::TextLabel* cardText = nullptr;
  // May be null: the click on a Snitch choice is then skipped.
  AudioEmitter* audioEmitter = nullptr;
  // Back to Idle when a turn-ending card has left; the Snitch card's departure does not change it.
  GameState gameState = GameState::Idle;
  engine::Node* tapToRollSprite = nullptr;
  DiceSwipeControl* swipeControl = nullptr;
  Card card = Card::Truth;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void DiceThrown(DiceSwipeControl& sender, const DiceEventArgs& args);
  void DiceStopped(DiceSwipeControl& sender, const DiceEventArgs& args);
  void ShowCard();
  void truthButton_ButtonUpEvent(engine::Button& source);
  void dareButton_ButtonUpEvent(engine::Button& source);
  void shotButton_ButtonUpEvent(engine::Button& source);
  std::string GetRandomTexture();
  void ThrowDice();
  void ActivateDice() { ActivateDiceAfterDelay(1.0f); }

  // The card presentation, with Beach's card table.
  void ShowTruth(float delay) { cards_.FlipIn(Card::Truth, delay); }
  // Two-sided cards go through FlipIn and Depart, one-sided ones through FlyIn and FlyOut. The
  // presenter ignores a call of the wrong family, so a pairing here must match the family in the
  // card table.
  void ShowDare(float delay) { cards_.FlipIn(Card::Dare, delay); }
  void ShowGo(float delay) { cards_.FlipIn(Card::Go, delay); }
  void ShowBattle(float delay) { cards_.FlipIn(Card::Battle, delay); }
  void ShowShot(float delay) { cards_.FlyIn(Card::Shot, delay); }
  // Takes no delay, unlike the other Show methods, so it does not fit the member pointer that a
  // Snitch choice uses.
  void ShowSnitch() { cards_.FlyIn(Card::Snitch, 0.0f); }
  void HideTruth() { cards_.Depart(Card::Truth); }
  void HideDare() { cards_.Depart(Card::Dare); }
  void HideGo() { cards_.Depart(Card::Go); }
  void HideBattle() { cards_.Depart(Card::Battle); }
  void HideShot() { cards_.FlyOut(Card::Shot); }
  void HideSnitch() { cards_.FlyOut(Card::Snitch); }
  void HideCurrentCard() { cards_.HideCurrentCard(); }
  // Forwarded as it is, while CardOutComplete below is this game's own.
  void CardInComplete(Card c) { cards_.CardInComplete(c); }
  void CardOutComplete(Card c);
  void tweenCompleteShot();
  void tweenCompleteSnitch();
  // Changes the picture silently; the overload below also plays a clip at the moment of the
  // change.
  void ChangeSpriteAfterSeconds(engine::Sprite* sprite, std::string newSpriteName, float duration) {
    cards_.ChangeSpriteAfterSeconds(sprite, std::move(newSpriteName), duration);
  }
  void ChangeSpriteAfterSeconds(engine::Sprite* sprite, std::string newSpriteName, float duration,
                                std::string clipToPlay) {
    cards_.ChangeSpriteAfterSeconds(sprite, std::move(newSpriteName), duration,
                                    std::move(clipToPlay));
  }
  void ActivateDiceAfterDelay(float delay) { cards_.ActivateDiceAfterDelay(delay); }

  const CardPresenter& Cards() const { return cards_; }

 private:
  void BuildCardTable();
  void ShowSnitchButtons(bool on);
  void SetCardDiePicture(const std::string& picture);
  engine::Node* swipeControlNode_ = nullptr;
  engine::Node* audioNode_ = nullptr;
  // Declared last, so it is destroyed before the fields above.
  CardPresenter cards_;
};

void RegisterGamesBehaviours();
