/*
 * Animates cards on and off the table from their CardKind descriptions. Show and Hide pick the
 * motion by family: a two-sided card turns over to the one shared text side, a one-sided card
 * flies in and then changes its picture. Enter records the current card and its phase, and the
 * last tween of each motion reports the end through cardIn_, Arrived or Gone. A chosen card
 * becomes current while the one it replaces is still moving out, so leaving_ keeps track of the
 * latter. The text side and the completions must be set before a two-sided card is shown, since
 * cardIn_ has to lead back to CardInComplete.
 */
#include "games/card_presenter.h"

#include "content/language_manager.h"
#include "core/constants.h"
#include "engine/log.h"
#include "games/card_side.h"

using engine::Axis;
using engine::Ease;

namespace {
// Seconds for one step of a motion at normal pace. It is read afresh for each tween.
float T() {
  return Constants::Get().animationTime;
}
// Used as a duration in spite of its name: it takes the place of T() when a tap hurries a card.
float F() {
  return Constants::Get().cardTurningSpeed;
}
}  // namespace

// Returns a function so that both strings are looked up each time the caption goes up, not when
// the card table is built.
std::function<std::string()> CardCaption(int32_t title, int32_t line) {
  return [title, line] {
    auto& lm = LanguageManager::GetInstance();
    return lm.GetOtherString(title) + " \u00B7 " + lm.GetOtherString(line);
  };
}

// Without backSide no two-sided card can flip in or depart; the label and the badge are optional.
void CardPresenter::SetTextSide(engine::Node* backSide, engine::TextLabel* cardText,
                                engine::Sprite* backsideTarget) {
  backSide_ = backSide;
  cardText_ = cardText;
  backsideTarget_ = backsideTarget;
}

// cardIn is called for two-sided cards only, as one-sided ones finish in Arrived. cardOut is
// called for both families.
void CardPresenter::SetCompletions(std::function<void(Card)> cardIn,
                                   std::function<void(Card)> cardOut) {
  cardIn_ = std::move(cardIn);
  cardOut_ = std::move(cardOut);
}

void CardPresenter::Add(CardKind kind) {
  // Buttons on a picture card show with its second picture; those of a
  // panel (no card) are the panel's.
  if (kind.family == CardFamily::OneSided && kind.front) ShowButtons(kind, false);
  // The handler keeps the card and the index, not a pointer: `kind` is a local that is moved away
  // below. The third button, for example, holds i = 2 and looks up choices[2] when released.
  for (size_t i = 0; i < kind.choices.size(); ++i)
    if (engine::Button* b = kind.choices[i].button)
      b->Released.Add([this, card = kind.card, i](engine::Button&) {
        if (const CardKind* k = Find(card)) Choose(*k, k->choices[i]);
      });
  kinds_.push_back(std::move(kind));
}

void CardPresenter::ShowButtons(const CardKind& k, bool on) {
  for (const CardChoice& c : k.choices)
    if (c.button) c.button->node().SetActive(on);
}

// A card's buttons act only while it is on display: a double tap, or a
// second button while it leaves, must not bring in two cards.
void CardPresenter::Choose(const CardKind& k, const CardChoice& choice) {
  // A kind without a mayChoose test accepts each choice made while it is on display.
  if (!OnDisplay(k.card) || (k.mayChoose && !k.mayChoose())) return;
  if (choice.log) engine::Log::Write(choice.log);
  if (audio_ && k.clickOnChoice) audio_->PlayClick();
  // Hide comes before Show so that the chosen card ends up as the current one, with the old card
  // still in leaving_. The chosen card counts as coming in from now on, although its motion starts
  // a second later.
  const Card chosen = choice.card;
  Hide(k.card);
  Show(chosen, 1.0f);
}

void CardPresenter::Enter(const CardKind& k, CardPhase p) {
  // Called before current_ changes, so the listener still finds the previous card there.
  if (p == CardPhase::In && coming_) coming_();
  current_ = CardOnTable{k.card, p};
  // The caption is up exactly while its card is on display.
  ShowCaption(p == CardPhase::OnDisplay ? &k : nullptr);
}

// A null kind, a kind without a caption and an empty caption all take the band down. The text is
// committed before the band appears, so an old caption does not flash up.
void CardPresenter::ShowCaption(const CardKind* k) {
  if (!captionBand_) return;
  const std::string text = k && k->caption ? k->caption() : std::string();
  if (!text.empty() && captionText_) captionText_->SetAndCommit(text);
  captionBand_->SetActive(!text.empty());
}

// A kind's own show function replaces the built-in motion, whatever its family. An unknown card
// does nothing.
void CardPresenter::Show(Card c, float delay) {
  const CardKind* k = Find(c);
  if (!k) return;
  if (k->show) return k->show(delay);
  k->family == CardFamily::TwoSided ? FlipIn(c, delay) : FlyIn(c, delay);
}

void CardPresenter::Hide(Card c) {
  const CardKind* k = Find(c);
  if (!k) return;
  if (k->hide) return k->hide();
  k->family == CardFamily::TwoSided ? Depart(c) : FlyOut(c);
}

// For a kind shown without any motion here: it passes through In, so that coming_ is told, and
// goes straight on to OnDisplay, which puts up the caption.
void CardPresenter::ShowAsPanel(Card c) {
  if (const CardKind* k = Find(c)) {
    Enter(*k, CardPhase::In);
    Enter(*k, CardPhase::OnDisplay);
  }
}

// Clears the table only if this card is still the current one, so a card that has already followed
// it stays. No completion is called.
void CardPresenter::PanelGone(Card c) {
  if (current_ && current_->card == c) current_.reset();
  ShowCaption(nullptr);
}

// Returns the first match, so a second entry for the same card would not be found. The pointer
// leads into kinds_ and may not outlast a later Add, which is why the callbacks keep a Card and
// search again.
const CardKind* CardPresenter::Find(Card c) const {
  for (auto& k : kinds_)
    if (k.card == c) return &k;
  return nullptr;
}

void CardPresenter::PlayIn(const CardKind& k) const {
  if (audio_ && !k.clipIn.empty()) audio_->Play(k.clipIn);
}

void CardPresenter::ShowKindOnTextSide(const CardKind& k) const {
  if (CardSide* side = CardSide::Of(owner_.screen(), backSide_)) side->ShowKindOf(*k.front);
}

// Three steps of T() each, after the delay d: both sides move into view, the front folds flat, the
// text side opens. With T() = 0.5 and d = 1 they run from 1.0 to 1.5, 1.5 to 2.0 and 2.0 to 2.5,
// and cardIn_ is called at 2.5. The sound, the In phase and the text do not wait for d.
void CardPresenter::FlipIn(Card c, float d) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::TwoSided || !k->front || !backSide_) return;
  engine::Node& front = *k->front;
  const Card kind = k->card;
  PlayIn(*k);
  Enter(*k, CardPhase::In);
  if (cardText_) {
    std::string text = k->drawText ? k->drawText() : std::string();
    if (auto& hook = CardHooks::Get().cardText) text = hook(kind, std::move(text));
    // Counted after the hook, which may have replaced the text, and in characters: an accented
    // letter of two bytes counts once. It must be set before Commit for the whole text to fit.
    cardText_->maxChars = int(engine::Utf8Length(text));
    cardText_->text = std::move(text);
    cardText_->Commit();
  }
  ShowKindOnTextSide(*k);
  Tweens().MoveTo(front, Axis::X, kInView, T(), d, Ease::InOutExpo);
  // The text side travels along folded flat, so only the front is seen until the turn.
  backSide_->scale = {1.0f, 0.0f, 1.0f};
  front.scale = {1.0f, 1.0f, 1.0f};
  Tweens().MoveTo(*backSide_, Axis::X, kInView, T(), d, Ease::InOutExpo);
  Tweens().ScaleTo(front, Axis::Y, 0.0f, T(), T() + d, Ease::Linear);
  Tweens().ScaleTo(*backSide_, Axis::Y, 1.0f, T(), 2 * T() + d, Ease::Linear, [this, kind] {
    if (cardIn_) cardIn_(kind);
  });
  if (backsideTarget_) {
    std::string picture = k->targetPicture ? k->targetPicture() : std::string();
    // The text side is shared, so a card without a badge must switch off the one left by an
    // earlier card.
    backsideTarget_->node().SetActive(!picture.empty());
    if (!picture.empty()) backsideTarget_->SetSprite(picture);
  }
  // Comes last, so the hook finds the text and the badge already in place.
  Moment(CardMoment::Phase::Coming, *k);
}

void CardPresenter::Moment(CardMoment::Phase phase, const CardKind& k) const {
  if (auto& hook = CardHooks::Get().cardMoment)
    hook({phase, k.card, owner_, k.front, backSide_, cardText_, audio_});
}

// The flip-in in reverse: the text side folds, the front opens, then both move away. With T() =
// 0.5 the steps start at 0, 0.5 and 1.0, and Gone runs at 1.5.
void CardPresenter::Depart(Card c) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::TwoSided || !k->front || !backSide_) return;
  engine::Node& front = *k->front;
  const Card kind = k->card;
  if (audio_ && k->soundOut) audio_->PlayOut();
  Enter(*k, CardPhase::Out);
  leaving_.push_back(kind);
  Moment(CardMoment::Phase::Leaving, *k);
  Tweens().ScaleTo(*backSide_, Axis::Y, 0.0f, T(), 0.0f, Ease::Linear);
  Tweens().ScaleTo(front, Axis::Y, 1.0f, T(), T(), Ease::Linear);
  Tweens().MoveTo(*backSide_, Axis::X, kGone, T(), 2 * T(), Ease::InOutExpo);
  Tweens().MoveTo(front, Axis::X, kGone, T(), 2 * T(), Ease::InOutExpo,
                  [this, kind] { Gone(kind); });
}

// One move, whose end goes to Arrived and not to cardIn_.
void CardPresenter::FlyIn(Card c, float delay) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::OneSided || !k->front) return;
  PlayIn(*k);
  Enter(*k, CardPhase::In);
  const Card kind = k->card;
  Tweens().MoveTo(*k->front, Axis::X, kInView, T(), delay, Ease::InOutExpo,
                  [this, kind] { Arrived(kind); });
}

// Plays no sound: soundOut counts only for two-sided cards.
void CardPresenter::FlyOut(Card c) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::OneSided || !k->front) return;
  const Card kind = k->card;
  Enter(*k, CardPhase::Out);
  leaving_.push_back(kind);
  Tweens().MoveTo(*k->front, Axis::X, kGone, T(), 0.0f, Ease::InOutExpo,
                  [this, kind] { Gone(kind); });
}

// Replaces the three steps by one of length F(), with the move and the turn side by side. Needs
// front and backSide_, which FinishAtOnce has checked.
void CardPresenter::FinishFlipIn(const CardKind& k) {
  engine::Node& front = *k.front;
  const Card kind = k.card;
  Tweens().StopAll(front);
  Tweens().StopAll(*backSide_);
  Tweens().MoveTo(front, Axis::X, kInView, F(), 0.0f, Ease::InOutExpo);
  // Both scales go back to the start of the turn, so the whole turn is seen however far the old
  // one had got.
  front.scale.y = 1.0f;
  backSide_->scale.y = 0.0f;
  Tweens().MoveTo(*backSide_, Axis::X, kInView, F(), 0.0f, Ease::InOutExpo);
  Tweens().ScaleTo(front, Axis::Y, 0.0f, F(), 0.0f, Ease::Linear);
  Tweens().ScaleTo(*backSide_, Axis::Y, 1.0f, F(), 0.0f, Ease::Linear, [this, kind] {
    if (cardIn_) cardIn_(kind);
  });
}

// Only the flight is shortened; the picture change that Arrived starts still takes its full
// second.
void CardPresenter::FinishFlyIn(const CardKind& k) {
  Tweens().StopAll(*k.front);
  const Card kind = k.card;
  Tweens().MoveTo(*k.front, Axis::X, kInView, F(), 0.0f, Ease::InOutExpo,
                  [this, kind] { Arrived(kind); });
}

// Unlike the hurried flip-in, the scales are not reset: each side goes on from where it stands.
void CardPresenter::FinishDeparture(const CardKind& k) {
  engine::Node& front = *k.front;
  const Card kind = k.card;
  Tweens().StopAll(front);
  Tweens().StopAll(*backSide_);
  Tweens().ScaleTo(*backSide_, Axis::Y, 0.0f, F(), 0.0f, Ease::Linear);
  Tweens().ScaleTo(front, Axis::Y, 1.0f, F(), 0.0f, Ease::Linear);
  Tweens().MoveTo(*backSide_, Axis::X, kGone, F(), 0.0f, Ease::InOutExpo);
  Tweens().MoveTo(front, Axis::X, kGone, F(), 0.0f, Ease::InOutExpo, [this, kind] { Gone(kind); });
}

void CardPresenter::FinishFlyOut(const CardKind& k) {
  const Card kind = k.card;
  Tweens().StopAll(*k.front);
  Tweens().MoveTo(*k.front, Axis::X, kGone, F(), 0.0f, Ease::InOutExpo,
                  [this, kind] { Gone(kind); });
}

void CardPresenter::Gone(Card c) {
  // The bookkeeping is finished before cardOut_ runs, so the listener finds the table clear and
  // may show the next card.
  std::erase(leaving_, c);
  // A card chosen on this one has already taken its place.
  if (current_ && current_->card == c) current_.reset();
  if (cardOut_) cardOut_(c);
}

// The standard end of a card. `after` is where a game hangs its next step, such as going back to
// idle.
void CardPresenter::CardOutComplete(Card c) {
  const CardKind* k = Find(c);
  if (!k) return;
  if (k->family == CardFamily::OneSided) PutBackFirstPicture(c);
  if (k->after) k->after();
}

// A departure moves the text side as well, so it needs one; a fly-out does not.
void CardPresenter::FinishLeaving(const CardKind& k) {
  if (k.family == CardFamily::TwoSided) {
    if (backSide_) FinishDeparture(k);
  } else {
    FinishFlyOut(k);
  }
}

// Returns true if a motion was hurried. Example: Truth is chosen on the Snitch card, so Truth is
// current in phase In and leaving_ holds Snitch. A tap first sends Snitch off within F(), then
// flips Truth in. The loop skips the current card, which may itself be in leaving_, so it is not
// restarted twice, and walks a copy because Gone changes the list.
bool CardPresenter::FinishAtOnce() {
  if (!current_ || current_->phase == CardPhase::OnDisplay) return false;
  const CardKind* k = Find(current_->card);
  if (!k || !k->hurry || !k->front) return false;
  if (k->family == CardFamily::TwoSided && !backSide_) return false;
  // A card still leaving (the Snitch card that a chosen card replaces) goes
  // at once too, so that only one card is ever on the screen.
  for (Card c : std::vector<Card>(leaving_))
    if (const CardKind* other = Find(c); other && other != k) FinishLeaving(*other);
  // OnDisplay was ruled out above, so the other branch means Out.
  if (current_->phase == CardPhase::In)
    k->family == CardFamily::TwoSided ? FinishFlipIn(*k) : FinishFlyIn(*k);
  else
    FinishLeaving(*k);
  return true;
}

// A kind's own tapHides rule decides if there is one; otherwise only a card without choices can be
// tapped away.
bool CardPresenter::TapMayHide(const CardKind& k) const {
  if (k.tapHides) return k.tapHides();
  return k.choices.empty();
}

// Returns true if the tap was used. Hurrying is tried first, so one tap never both hurries a card
// in and sends it away.
bool CardPresenter::Tap() {
  if (FinishAtOnce()) return true;
  if (!current_ || current_->phase != CardPhase::OnDisplay) return false;
  const CardKind* k = Find(current_->card);
  if (!k || !TapMayHide(*k)) return false;
  // A tap that holds down one of the card's buttons belongs to that button and must not hide the
  // card.
  for (const CardChoice& c : k->choices)
    if (c.button && c.button->IsDown()) return false;
  Hide(k->card);
  return true;
}

// Unlike Tap, this neither hurries a moving card nor looks at held buttons.
void CardPresenter::HideCurrentCard() {
  if (!current_ || current_->phase != CardPhase::OnDisplay) return;
  if (const CardKind* k = Find(current_->card); k && TapMayHide(*k)) Hide(k->card);
}

// Ends a flip-in, at normal or hurried pace: from here on taps may hide the card and its choices
// are accepted.
void CardPresenter::CardInComplete(Card c) {
  const CardKind* k = Find(c);
  if (!k) return;
  Enter(*k, CardPhase::OnDisplay);
  if (k->family == CardFamily::TwoSided) Moment(CardMoment::Phase::OnDisplay, *k);
}

void CardPresenter::Arrived(Card c) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::OneSided) return;
  Enter(*k, CardPhase::OnDisplay);
  // The card is already on display during this second, but its buttons appear only with the second
  // picture they belong to.
  ChangeSpriteAfterSeconds(PictureOf(c), k->secondPicture, 1.0f, k->secondClip, [this, c] {
    if (const CardKind* shown = Find(c)) ShowButtons(*shown, true);
  });
}

void CardPresenter::PutBackFirstPicture(Card c) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::OneSided) return;
  // The buttons go at once, while the first picture returns a second later.
  ShowButtons(*k, false);
  ChangeSpriteAfterSeconds(PictureOf(c), k->firstPicture, 1.0f);
}

// The picture is the Sprite component on the child node named "Sprite"; without a front, that
// child or the component the result is null.
engine::Sprite* CardPresenter::PictureOf(Card c) const {
  const CardKind* k = Find(c);
  if (!k || !k->front) return nullptr;
  engine::Node* child = k->front->FindChild("Sprite");
  return child ? child->Get<engine::Sprite>() : nullptr;
}

void CardPresenter::ChangeSpriteAfterSeconds(engine::Sprite* sprite, std::string name,
                                             float duration, std::string clip,
                                             std::function<void()> then) {
  // A null sprite drops the whole request, including the clip and `then`.
  if (!sprite) return;
  owner_.StartRoutine(
      PictureChange(sprite, std::move(name), duration, std::move(clip), std::move(then)));
}

// The strings and the callback are taken by value because the routine goes on after its caller has
// returned; references would dangle after the wait. The sprite is a plain pointer and must still
// exist when the wait ends.
engine::Routine CardPresenter::PictureChange(engine::Sprite* sprite, std::string name,
                                             float duration, std::string clip,
                                             std::function<void()> then) {
  co_await engine::WaitSeconds(duration);
  // The result is not tested, so the clip and `then` follow even if the name is unknown and the
  // picture stays.
  sprite->SetSprite(name);
  if (audio_ && !clip.empty()) audio_->Play(clip);
  if (then) then();
}
