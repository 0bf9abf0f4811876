#pragma once
// What every dice card game has in common: the thrown die and its two events,
// the table from die face to card kind, the decorative card-die, the throw
// hint and the back key, on the card game base. A game stands on this with
// its own state names, its tables and its own steps (start-up order, what a
// card does when it has left).
//
// Two guards hold for every game: the die is armed again only while the game
// is idle, and a card's buttons act only while that card is on display.
#include <array>
#include <initializer_list>
#include <string>

#include "dice/dice_swipe_control.h"
#include "engine/routine.h"
#include "games/card_game.h"

template <typename State>
class DiceCardGame : public CardGame<State> {
  using Base = CardGame<State>;

 public:
  engine::Node* dice = nullptr;  // the card-die (decorative; not the thrown die)
  std::string DiceClip;
  engine::Node* tapToRollSprite = nullptr;
  DiceSwipeControl* swipeControl = nullptr;
  Card card = Card::Truth;  // the card-die's kind, then the kind the die chose last

  // The die's events.
  void DiceThrown(DiceSwipeControl& sender, const DiceEventArgs& args);
  void DiceStopped(DiceSwipeControl& sender, const DiceEventArgs& args);
  // The die's face -> the game's card kind, shown; no face: the card-die's kind.
  void ShowCard();
  // A uniformly drawn kind for the card-die, from a new generator each call;
  // sets card and returns the kind's picture.
  std::string GetRandomTexture();
  // The card-die's throw: rewound, a new picture, played with its sound.
  void ThrowDice();
  void ActivateDice() { ActivateDiceAfterDelay(1.0f); }
  // After delay seconds the die may be thrown again, if the game is idle then.
  void ActivateDiceAfterDelay(float delay);

  // The card kind each die face brings (face 1 first).
  const std::array<Card, 6>& Faces() const { return rules_.faces; }

 protected:
  // A card-die picture (its layout field) and its kind, in the order
  // GetRandomTexture draws them.
  struct CardDieFace {
    Card card;
    std::string* texture;
    const char* field;
  };
  // A card object of the layout; a one-sided card's picture is its child
  // "Sprite".
  struct CardField {
    const char* field;
    engine::Node** node;
    bool oneSided = false;
  };
  struct Rules {
    Game game;
    std::array<Card, 6> faces;  // die face - 1 -> card kind
    std::array<CardDieFace, 6> cardDie;
  };

  DiceCardGame(TurnStage initial, StateNames<State> names, Rules rules)
      : Base(initial, std::move(names)), rules_(rules) {}

  // The shared fields of the layout, the card-die's pictures among them.
  void BindDiceGame(engine::FieldBinder& b);
  void BindCards(engine::FieldBinder& b, std::initializer_list<CardField> cards);
  // Start-up steps, which each game takes in its own order.
  void ResetCardDie();  // "Take 001" rewound and stopped, a random picture
  void HideHint();
  void ListenToDie();
  // Per-frame steps.
  void QuitOnBackKey();
  void UpdateHint();
  // A press began this frame: the card presentation's tap (finish at once,
  // else send the card on display away). True when the press was a tap.
  bool TapCards();
  // A card has gone and the turn is over: idle, the die a second later.
  void BackToIdle();

  Rules rules_;

 private:
  engine::Routine Activation(float delay);
  void SetCardDiePicture(const std::string& picture);
};
