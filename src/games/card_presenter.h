#pragma once
// How every card game puts its cards on the screen. A two-sided card (a
// front per kind and the text side shared by all of them) flips in: both
// slide to the centre, the front closes and the text side opens; it departs
// the other way round and slides off to the right. A one-sided card (a
// picture card) flies in, shows its second picture a second after it arrived
// and flies out. A panel (a joker dialog that stands in for a card) is on
// display at once. A tap while a card moves finishes the animation at once.
//
// Each game gives its card table, one CardKind per kind, built with named
// fields: how the card comes and goes, the buttons on it that bring another
// card in its place, and what the game does once it has gone. The games keep
// their own operations (ShowTruth, HideDare, CardInComplete...) as thin
// calls into this. The presenter owns which card is up and how far it has
// come (turn_state.h).
//
// Only x and the vertical scale move: a card in view is at x 960, a card that
// left at x 2900; cards are never moved back, so the next show starts where
// the last one ended.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/audio_emitter.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/screen.h"
#include "engine/widgets.h"
#include "games/card_hooks.h"
#include "games/turn_state.h"

enum class CardFamily { TwoSided, OneSided };

// A button on a card that sends the card away and brings another in its
// place a second later.
struct CardChoice {
  engine::Button* button;
  Card card;
  const char* log = nullptr;  // a debug log line as it is chosen
};

struct CardKind {
  Card card = Card::Truth;
  CardFamily family = CardFamily::TwoSided;
  engine::Node* front = nullptr;  // the card object (a front, or the picture card)
  std::string clipIn;             // played as it comes in; empty: silent
  bool soundOut = false;          // two-sided: the card-out sounds as it departs
  bool hurry = true;              // a tap finishes its animations at once
  // How it comes, in place of the flip-in or fly-in (pay-a-joker beside it,
  // or a joker panel instead of the card); empty: by its family.
  std::function<void(float delay)> show;
  // How it goes while on display, in place of the departure or fly-out (a
  // joker panel); empty: by its family.
  std::function<void()> hide;
  // What the game does once it has gone (the next turn, a choice of loser).
  std::function<void()> after;

  // Two-sided: the text for the text side, and the picture of the target
  // badge on it (an empty name hides the badge).
  std::function<std::string()> drawText;
  std::function<std::string()> targetPicture;

  // One-sided: its pictures (on the child "Sprite") and the sound of the
  // second one; the first comes back a second after it has left.
  std::string firstPicture, secondPicture, secondClip;
  // What a picture card (or a panel) asks, in words under it while it is on
  // display ("SNITCH · Choose what the next player gets"); empty: nothing.
  std::function<std::string()> caption;

  // Its buttons (on a one-sided card shown with its second picture; without
  // a card, on the panel that stands for it). A card
  // with choices waits for one while on display: a tap does not send it
  // away, unless tapHides says so.
  std::vector<CardChoice> choices;
  bool clickOnChoice = true;        // the click sound as one is chosen
  std::function<bool()> mayChoose;  // the buttons act only while this holds
  std::function<bool()> tapHides;
};

// A caption "SNITCH · Choose what the next player gets" from two interface
// texts, in the language active when it is shown.
std::function<std::string()> CardCaption(int32_t title, int32_t line);

class CardPresenter {
 public:
  static constexpr float kInView = 960.0f;
  static constexpr float kGone = 2900.0f;

  explicit CardPresenter(engine::Behaviour& owner) : owner_(owner) {}

  // Wiring, done once by the game controller when its screen starts.
  void SetTextSide(engine::Node* backSide, engine::TextLabel* cardText,
                   engine::Sprite* backsideTarget);
  void SetAudio(AudioEmitter* emitter) { audio_ = emitter; }
  // The band under the cards that says what a picture card asks.
  void SetCaption(engine::Node* band, engine::TextLabel* text) {
    captionBand_ = band;
    captionText_ = text;
  }
  // Called whenever a card comes up, before its show.
  void SetComing(std::function<void()> coming) { coming_ = std::move(coming); }
  // The game's completion handlers: CardInComplete(card), CardOutComplete(card).
  void SetCompletions(std::function<void(Card)> cardIn, std::function<void(Card)> cardOut);
  // Adds a kind; a one-sided card's buttons start hidden, and every choice's
  // release is wired.
  void Add(CardKind kind);

  const CardKind* Find(Card c) const;
  // The card up now and its phase; nothing between cards.
  const std::optional<CardOnTable>& Current() const { return current_; }
  void SetCurrent(std::optional<CardOnTable> c) { current_ = c; }
  // c is up and on display (its buttons may act).
  bool OnDisplay(Card c) const { return current_ == CardOnTable{c, CardPhase::OnDisplay}; }

  // Brings a kind up as its table says (its own show, else flip-in or fly-in).
  void Show(Card c, float delay);
  // Sends the card on display away as its table says.
  void Hide(Card c);
  void FlipIn(Card c, float delay);
  void Depart(Card c);
  void FlyIn(Card c, float delay);
  void FlyOut(Card c);
  // A card that is a panel for now: up and on display at once.
  void ShowAsPanel(Card c);
  // The panel has gone: no card is up.
  void PanelGone(Card c);
  // The one entry point for a tap: finishes the running animation at once (if
  // the card may be hurried), else sends the card on display away (if a tap
  // may hide it). A press on one of the card's own buttons is the button's.
  // True when it did something.
  bool Tap();
  // A tap while a card moves: finishes the running animation of the card
  // coming or leaving (if that kind may be hurried). True when something was
  // finished.
  bool FinishAtOnce();
  // Sends away the card on display, if a tap may.
  void HideCurrentCard();
  // The flip-in's end: the card is on display; a card outside the table
  // changes nothing.
  void CardInComplete(Card c);
  // What follows a card that has gone: its first picture back (one-sided),
  // then the game's next step.
  void CardOutComplete(Card c);
  // A one-sided card's fly-in has ended: on display at once, its second
  // picture (with its sound and buttons) a second later.
  void Arrived(Card c);
  // A one-sided card has left: its buttons go at once, its first picture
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
  void Enter(const CardKind& k, CardPhase p);
  void PlayIn(const CardKind& k) const;
  // Tells the house rules' hook, if one is set (card_hooks.h).
  void Moment(CardMoment::Phase phase, const CardKind& k) const;
  // Dresses the text side as the kind it turns up (card_side.h).
  void ShowKindOnTextSide(const CardKind& k) const;
  bool TapMayHide(const CardKind& k) const;
  void Choose(const CardKind& k, const CardChoice& choice);
  void FinishFlipIn(const CardKind& k);
  void FinishFlyIn(const CardKind& k);
  void FinishDeparture(const CardKind& k);
  void FinishFlyOut(const CardKind& k);
  void FinishLeaving(const CardKind& k);
  // A departure or fly-out has ended: the card is off the screen.
  void Gone(Card c);
  static void ShowButtons(const CardKind& k, bool on);
  void ShowCaption(const CardKind* k);
  engine::Routine PictureChange(engine::Sprite* sprite, std::string name, float duration,
                                std::string clip, std::function<void()> then);

  engine::Behaviour& owner_;
  engine::Node* backSide_ = nullptr;
  engine::TextLabel* cardText_ = nullptr;
  engine::Sprite* backsideTarget_ = nullptr;
  AudioEmitter* audio_ = nullptr;
  engine::Node* captionBand_ = nullptr;
  engine::TextLabel* captionText_ = nullptr;
  std::function<void()> coming_;
  std::function<void(Card)> cardIn_, cardOut_;
  std::vector<CardKind> kinds_;
  std::optional<CardOnTable> current_;
  std::vector<Card> leaving_;  // cards on their way off the screen
};
