#pragma once
// How every card game puts its cards on the screen. A two-sided card (a
// front per kind and the text side shared by all of them) flips in: both
// slide to the centre, the front closes and the text side opens; it departs
// the other way round and slides off to the right. A one-sided card (a
// picture card) flies in, shows its second picture a second after it arrived
// and flies out. A tap while a card moves finishes the animation at once.
//
// Each game gives its card table, one CardKind per kind, built with named
// fields, and keeps its own operations (ShowTruth, HideDare,
// CardInComplete...) as thin calls into this.
//
// Only x and the vertical scale move: a card in view is at x 960, a card that
// left at x 2900; cards are never moved back, so the next show starts where
// the last one ended.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/audio_emitter.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/screen.h"
#include "engine/widgets.h"
#include "games/card_hooks.h"

enum class CardFamily { TwoSided, OneSided };

struct CardKind {
  Card card = Card::Truth;
  CardFamily family = CardFamily::TwoSided;
  engine::Node* front = nullptr;  // the card object (a front, or the picture card)
  std::string clipIn;             // played as it comes in; empty: silent
  bool soundOut = false;          // two-sided: the card-out sounds as it departs
  int32_t inState = 0, displayingState = 0, outState = 0;
  bool hurry = true;  // a tap finishes its animations at once
  // Whether a tap sends it away while it is on display (the Snitch card waits
  // for its buttons); empty: always.
  std::function<bool()> tapHides;
  // What HideCurrentCard does while this card is on display; empty: nothing.
  std::function<void()> hide;

  // Two-sided: the text for the text side, and the picture of the target
  // badge on it (an empty name hides the badge).
  std::function<std::string()> drawText;
  std::function<std::string()> targetPicture;

  // One-sided: its pictures (on the child "Sprite"), the sound of the second
  // one, the nodes shown only with the second picture (the buttons drawn on
  // it), and the fly-in's completion handler (tweenCompleteShot...), which
  // calls Arrived.
  std::string firstPicture, secondPicture, secondClip;
  std::vector<engine::Node*> withSecondPicture;
  std::function<void()> arrived;
};

class CardPresenter {
 public:
  static constexpr float kInView = 960.0f;
  static constexpr float kGone = 2900.0f;

  explicit CardPresenter(engine::Behaviour& owner) : owner_(owner) {}

  // Wiring, done once by the game controller when its screen starts.
  void SetTextSide(engine::Node* backSide, engine::TextLabel* cardText,
                   engine::Sprite* backsideTarget);
  void SetAudio(AudioEmitter* emitter) { audio_ = emitter; }
  void SetState(std::function<int32_t()> get, std::function<void(int32_t)> set);
  // The game's completion handlers: CardInComplete(card), CardOutComplete(card).
  void SetCompletions(std::function<void(Card)> cardIn, std::function<void(Card)> cardOut);
  // Adds a kind; a one-sided card's extra nodes start hidden.
  void Add(CardKind kind);

  const CardKind* Find(Card c) const;
  // The kind whose _IN, Displaying_ or _OUT state this is.
  const CardKind* ByState(int32_t state) const;
  // The game is in c's Displaying_ state (its buttons may act).
  bool OnDisplay(Card c) const;

  void FlipIn(Card c, float delay);
  void Depart(Card c);
  void FlyIn(Card c, float delay);
  void FlyOut(Card c);
  // The one entry point for a tap: finishes the running animation at once (if
  // the card may be hurried), else sends the card on display away (if a tap
  // may hide it). True when it did something.
  bool Tap();
  // A tap while a card moves: finishes the running animation of the card whose
  // _IN or _OUT state the game is in (if that kind may be hurried). True when
  // something was finished.
  bool FinishAtOnce();
  // The hide operation of the card on display, by the game's state.
  void HideCurrentCard();
  // The flip-in's end: the card's Displaying_ state; a card outside the table
  // changes nothing.
  void CardInComplete(Card c);
  // A one-sided card's fly-in has ended: on display at once, its second
  // picture (with its sound and extra nodes) a second later.
  void Arrived(Card c);
  // A one-sided card has left: its extra nodes go at once, its first picture
  // comes back a second later.
  void PutBackFirstPicture(Card c);

  // After duration seconds shows the named picture of sprite's own collection,
  // then plays clip (if any) and runs then (if any).
  void ChangeSpriteAfterSeconds(engine::Sprite* sprite, std::string name, float duration,
                                std::string clip = {}, std::function<void()> then = {});

  // The picture of a one-sided card: the sprite of its child "Sprite".
  engine::Sprite* PictureOf(Card c) const;

 private:
  engine::TweenRunner& Tweens() const { return owner_.Tweens(); }
  int32_t StateValue() const { return getState_ ? getState_() : -1; }
  void SetStateValue(int32_t s) const {
    if (setState_) setState_(s);
  }
  void PlayIn(const CardKind& k) const;
  // Tells the house rules' hook, if one is set (card_hooks.h).
  void Moment(CardMoment::Phase phase, const CardKind& k) const;
  // Dresses the text side as the kind it turns up (see the .cpp).
  void ShowKindOnTextSide(const CardKind& k) const;
  void FinishFlipIn(const CardKind& k);
  void FinishFlyIn(const CardKind& k);
  void FinishDeparture(const CardKind& k);
  void FinishFlyOut(const CardKind& k);
  void FinishLeaving(const CardKind& k);
  // A departure or fly-out has ended: the card is off the screen.
  void Gone(Card c);
  static void ShowExtras(const CardKind& k, bool on);
  engine::Routine PictureChange(engine::Sprite* sprite, std::string name, float duration,
                                std::string clip, std::function<void()> then);

  engine::Behaviour& owner_;
  engine::Node* backSide_ = nullptr;
  engine::TextLabel* cardText_ = nullptr;
  engine::Sprite* backsideTarget_ = nullptr;
  AudioEmitter* audio_ = nullptr;
  std::function<int32_t()> getState_;
  std::function<void(int32_t)> setState_;
  std::function<void(Card)> cardIn_, cardOut_;
  std::vector<CardKind> kinds_;
  std::vector<Card> leaving_;  // cards on their way off the screen
};
