#include "games/card_presenter.h"

#include <cctype>

#include "core/constants.h"
#include "dice/dice_swipe_control.h"

using engine::Axis;
using engine::Ease;

namespace {
float T() {
  return Constants::Get().animationTime;
}
float F() {
  return Constants::Get().cardTurningSpeed;
}
}  // namespace

void CardPresenter::SetTextSide(engine::Node* backSide, engine::TextLabel* cardText,
                                engine::Sprite* backsideTarget) {
  backSide_ = backSide;
  cardText_ = cardText;
  backsideTarget_ = backsideTarget;
}

void CardPresenter::SetState(std::function<int32_t()> get, std::function<void(int32_t)> set) {
  getState_ = std::move(get);
  setState_ = std::move(set);
}

void CardPresenter::SetCompletions(std::function<void(Card)> cardIn,
                                   std::function<void(Card)> cardOut) {
  cardIn_ = std::move(cardIn);
  cardOut_ = std::move(cardOut);
}

void CardPresenter::SetDice(DiceSwipeControl* control, std::function<bool()> mayArm) {
  dice_ = control;
  mayArm_ = std::move(mayArm);
}

void CardPresenter::Add(CardKind kind) {
  kinds_.push_back(std::move(kind));
}

const CardKind* CardPresenter::Find(Card c) const {
  for (auto& k : kinds_)
    if (k.card == c) return &k;
  return nullptr;
}

const CardKind* CardPresenter::ByState(int32_t s) const {
  for (auto& k : kinds_)
    if (k.inState == s || k.displayingState == s || k.outState == s) return &k;
  return nullptr;
}

void CardPresenter::PlayIn(const CardKind& k) const {
  if (audio_ && !k.clipIn.empty()) audio_->Play(k.clipIn);
}

// The text side shows which kind it is, as the front does, so a Truth and a
// Dare still look different once turned over: the kind's own text-side picture
// (cards/back_<kind>: its colour and icon) and, in the text side's child
// "kindWord", the word of the front's child "word". A kind without such a
// picture keeps the plain side.
void CardPresenter::ShowKindOnTextSide(const CardKind& k) const {
  if (auto* side = backSide_->Get<engine::Sprite>()) {
    std::string name = "back_";
    for (char ch : CardName(k.card)) name += char(std::tolower(static_cast<unsigned char>(ch)));
    if (!side->SetSprite(name)) side->SetSprite("back");
  }
  engine::Node* wordNode = backSide_->FindChild("kindWord");
  auto* word = wordNode ? wordNode->Get<engine::TextLabel>() : nullptr;
  if (!word) return;
  engine::Node* frontWord = k.front->FindChild("word");
  auto* label = frontWord ? frontWord->Get<engine::TextLabel>() : nullptr;
  word->SetAndCommit(label ? label->Committed() : std::string());
}

void CardPresenter::FlipIn(Card c, float d) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::TwoSided || !k->front || !backSide_) return;
  engine::Node& front = *k->front;
  const Card kind = k->card;
  PlayIn(*k);
  SetStateValue(k->inState);
  if (cardText_) {
    std::string text = k->drawText ? k->drawText() : std::string();
    cardText_->maxChars = int(engine::Utf8Length(text));
    cardText_->text = std::move(text);
    cardText_->Commit();
  }
  ShowKindOnTextSide(*k);
  Tweens().MoveTo(front, Axis::X, kInView, T(), d, Ease::InOutExpo);
  backSide_->scale = {1.0f, 0.0f, 1.0f};
  front.scale = {1.0f, 1.0f, 1.0f};
  Tweens().MoveTo(*backSide_, Axis::X, kInView, T(), d, Ease::InOutExpo);
  Tweens().ScaleTo(front, Axis::Y, 0.0f, T(), T() + d, Ease::Linear);
  Tweens().ScaleTo(*backSide_, Axis::Y, 1.0f, T(), 2 * T() + d, Ease::Linear, [this, kind] {
    if (cardIn_) cardIn_(kind);
  });
  if (backsideTarget_) {
    std::string picture = k->targetPicture ? k->targetPicture() : std::string();
    backsideTarget_->node().SetActive(!picture.empty());
    if (!picture.empty()) backsideTarget_->SetSprite(picture);
  }
}

void CardPresenter::Depart(Card c) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::TwoSided || !k->front || !backSide_) return;
  engine::Node& front = *k->front;
  const Card kind = k->card;
  if (audio_ && k->soundOut) audio_->PlayOut();
  SetStateValue(k->outState);
  Tweens().ScaleTo(*backSide_, Axis::Y, 0.0f, T(), 0.0f, Ease::Linear);
  Tweens().ScaleTo(front, Axis::Y, 1.0f, T(), T(), Ease::Linear);
  Tweens().MoveTo(*backSide_, Axis::X, kGone, T(), 2 * T(), Ease::InOutExpo);
  Tweens().MoveTo(front, Axis::X, kGone, T(), 2 * T(), Ease::InOutExpo, [this, kind] {
    if (cardOut_) cardOut_(kind);
  });
}

void CardPresenter::FlyIn(Card c, float delay) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::OneSided || !k->front) return;
  PlayIn(*k);
  SetStateValue(k->inState);
  auto arrived = k->arrived;
  Tweens().MoveTo(*k->front, Axis::X, kInView, T(), delay, Ease::InOutExpo, [arrived] {
    if (arrived) arrived();
  });
}

void CardPresenter::FlyOut(Card c) {
  const CardKind* k = Find(c);
  if (!k || k->family != CardFamily::OneSided || !k->front) return;
  const Card kind = k->card;
  SetStateValue(k->outState);
  Tweens().MoveTo(*k->front, Axis::X, kGone, T(), 0.0f, Ease::InOutExpo, [this, kind] {
    if (cardOut_) cardOut_(kind);
  });
}

void CardPresenter::FinishFlipIn(const CardKind& k) {
  engine::Node& front = *k.front;
  const Card kind = k.card;
  Tweens().StopAll(front);
  Tweens().StopAll(*backSide_);
  Tweens().MoveTo(front, Axis::X, kInView, F(), 0.0f, Ease::InOutExpo);
  front.scale.y = 1.0f;
  backSide_->scale.y = 0.0f;
  Tweens().MoveTo(*backSide_, Axis::X, kInView, F(), 0.0f, Ease::InOutExpo);
  Tweens().ScaleTo(front, Axis::Y, 0.0f, F(), 0.0f, Ease::Linear);
  Tweens().ScaleTo(*backSide_, Axis::Y, 1.0f, F(), 0.0f, Ease::Linear, [this, kind] {
    if (cardIn_) cardIn_(kind);
  });
}

void CardPresenter::FinishFlyIn(const CardKind& k) {
  Tweens().StopAll(*k.front);
  auto arrived = k.arrived;
  Tweens().MoveTo(*k.front, Axis::X, kInView, F(), 0.0f, Ease::InOutExpo, [arrived] {
    if (arrived) arrived();
  });
}

void CardPresenter::FinishDeparture(const CardKind& k) {
  engine::Node& front = *k.front;
  const Card kind = k.card;
  Tweens().StopAll(front);
  Tweens().StopAll(*backSide_);
  Tweens().ScaleTo(*backSide_, Axis::Y, 0.0f, F(), 0.0f, Ease::Linear);
  Tweens().ScaleTo(front, Axis::Y, 1.0f, F(), 0.0f, Ease::Linear);
  Tweens().MoveTo(*backSide_, Axis::X, kGone, F(), 0.0f, Ease::InOutExpo);
  Tweens().MoveTo(front, Axis::X, kGone, F(), 0.0f, Ease::InOutExpo, [this, kind] {
    if (cardOut_) cardOut_(kind);
  });
}

void CardPresenter::FinishFlyOut(const CardKind& k) {
  const Card kind = k.card;
  Tweens().StopAll(*k.front);
  Tweens().MoveTo(*k.front, Axis::X, kGone, F(), 0.0f, Ease::InOutExpo, [this, kind] {
    if (cardOut_) cardOut_(kind);
  });
}

bool CardPresenter::FinishAtOnce() {
  if (!getState_) return false;
  const int32_t s = getState_();
  for (auto& k : kinds_) {
    if (!k.hurry || !k.front || (s != k.inState && s != k.outState)) continue;
    const bool in = s == k.inState;
    if (k.family == CardFamily::TwoSided) {
      if (!backSide_) return false;
      in ? FinishFlipIn(k) : FinishDeparture(k);
    } else {
      in ? FinishFlyIn(k) : FinishFlyOut(k);
    }
    return true;
  }
  return false;
}

void CardPresenter::HideCurrentCard() {
  if (!getState_) return;
  const int32_t s = getState_();
  for (auto& k : kinds_)
    if (k.displayingState == s) {
      if (k.hide) k.hide();
      return;
    }
}

void CardPresenter::CardInComplete(Card c) {
  if (const CardKind* k = Find(c)) SetStateValue(k->displayingState);
}

engine::Sprite* CardPresenter::PictureOf(Card c) const {
  const CardKind* k = Find(c);
  if (!k || !k->front) return nullptr;
  engine::Node* child = k->front->FindChild("Sprite");
  return child ? child->Get<engine::Sprite>() : nullptr;
}

void CardPresenter::ChangeSpriteAfterSeconds(engine::Sprite* sprite, std::string name,
                                             float duration, std::string clip) {
  if (!sprite) return;
  owner_.StartRoutine(PictureChange(sprite, std::move(name), duration, std::move(clip)));
}

engine::Routine CardPresenter::PictureChange(engine::Sprite* sprite, std::string name,
                                             float duration, std::string clip) {
  co_await engine::WaitSeconds(duration);
  sprite->SetSprite(name);
  if (audio_ && !clip.empty()) audio_->Play(clip);
}

void CardPresenter::ActivateDiceAfterDelay(float delay) {
  owner_.StartRoutine(Activation(delay));
}

engine::Routine CardPresenter::Activation(float delay) {
  co_await engine::WaitSeconds(delay);
  if (dice_ && (!mayArm_ || mayArm_())) dice_->isDiceThrowable = true;
}
