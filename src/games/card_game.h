#pragma once
// What every card game controller has, with or without a die: the card
// presentation with the game's card table, the text side it shares, the
// sound emitter, and the game's place in its turn (turn_state.h), read back
// in the game's own state enumeration. Beach and the group games add the die
// (DiceCardGame); Classic adds the bottle (Wheel).
#include <optional>

#include "core/audio_emitter.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "games/card_presenter.h"
#include "games/card_side.h"
#include "games/turn_state.h"

template <typename State>
class CardGame : public engine::Behaviour {
 public:
  engine::Node* backSide = nullptr;
  engine::TextLabel* cardText = nullptr;
  engine::Sprite* backsideTarget = nullptr;
  AudioEmitter* audioEmitter = nullptr;
  // Under the cards: what a picture card asks.
  engine::Node* cardCaption = nullptr;
  engine::TextLabel* cardCaptionText = nullptr;

  // The game's state in its own names.
  State gameState() const { return names_.Of(Stage(), cards_.Current()); }
  // Puts the game in a state by its name (tests and benchmarks).
  void SetGameState(State s) {
    auto [stage, card] = names_.Split(s);
    stage_ = stage;
    cards_.SetCurrent(card);
  }
  State StateOf(Card c, CardPhase p) const { return names_.Of(TurnStage::Card, {{c, p}}); }
  // Where the turn is: a card while one is up, else the game's own stage.
  TurnStage Stage() const { return cards_.Current() ? TurnStage::Card : stage_; }
  bool Is(TurnStage s) const { return Stage() == s; }

  void HideCurrentCard() { cards_.HideCurrentCard(); }
  void CardInComplete(Card c) { cards_.CardInComplete(c); }
  void CardOutComplete(Card c) { cards_.CardOutComplete(c); }
  void ChangeSpriteAfterSeconds(engine::Sprite* sprite, std::string newSpriteName, float duration,
                                std::string clipToPlay = {}) {
    cards_.ChangeSpriteAfterSeconds(sprite, std::move(newSpriteName), duration,
                                    std::move(clipToPlay));
  }
  const CardPresenter& Cards() const { return cards_; }
  // The kind of the card up now; null between cards.
  const CardKind* CardUp() const {
    return cards_.Current() ? cards_.Find(cards_.Current()->card) : nullptr;
  }

 protected:
  CardGame(TurnStage initial, StateNames<State> names)
      : stage_(initial), names_(std::move(names)), cards_(*this) {}

  void BindTextSide(engine::FieldBinder& b) {
    b.Object("backSide", backSide);
    b.Attached("cardText", cardText);
    b.Attached("backsideTarget", backsideTarget);
    b.BehaviourOn("audioEmitter", audioEmitter);
    b.Object("cardCaption", cardCaption);
    b.Attached("cardCaptionText", cardCaptionText);
    // The text side dresses itself (card_side.h): without it the cards
    // would turn over to a side that never shows its kind or style.
    b.Later([this, &b] {
      if (backSide && !CardSide::Of(b.screen(), backSide))
        b.Error("the text side '" + backSide->name + "' has no CardSide behaviour");
    });
  }
  void WirePresenter() {
    cards_.SetTextSide(backSide, cardText, backsideTarget);
    cards_.SetAudio(audioEmitter);
    cards_.SetCaption(cardCaption, cardCaptionText);
    cards_.SetComing([this] { stage_ = TurnStage::Card; });
    cards_.SetCompletions([this](Card c) { CardInComplete(c); },
                          [this](Card c) { CardOutComplete(c); });
  }
  void SetStage(TurnStage s) { stage_ = s; }

  TurnStage stage_;
  StateNames<State> names_;
  CardPresenter cards_;
};
