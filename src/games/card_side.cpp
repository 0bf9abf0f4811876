#include "games/card_side.h"

#include "engine/screen.h"

namespace {
// Easy to read: a 70 px head with the kind's word on a White pill, the badge
// at the foot, the text at 1.3 times the card's 46 px in the box between.
constexpr float kEasyTextSize = 60.0f, kEasyTextY = 27.0f;
constexpr float kEasyWordSize = 36.0f, kEasyWordY = 355.0f;
constexpr float kEasyBadgeY = -322.0f;
constexpr glm::vec2 kEasyBox{528.0f, 576.0f};
constexpr const char* kFront = "front_";
}  // namespace

void CardSide::Bind(engine::FieldBinder& b) {
  b.Attached("kindWord", kindWord);
  b.Attached("cardText", cardText);
  b.Attached("backsideTarget", backsideTarget);
  side_ = node().Get<engine::Sprite>();
  if (!side_) b.Error("the text side '" + node().name + "' has no picture");
}

void CardSide::Start() {
  // The written look is the layout's.
  written_ = {cardText->fontSize,          cardText->node().position.y,       kindWord->fontSize,
              kindWord->node().position.y, backsideTarget->node().position.y, cardText->box};
}

CardSide* CardSide::Of(const engine::Screen& screen, const engine::Node* backSide) {
  return backSide ? screen.BehaviourOn<CardSide>(backSide) : nullptr;
}

void CardSide::ShowKindOf(engine::Node& front) {
  auto* picture = front.Get<engine::Sprite>();
  const std::string name = picture ? picture->CurrentName() : std::string();
  kind_ = name.rfind(kFront, 0) == 0 ? name.substr(6) : std::string();
  ShowPicture();
  engine::Node* frontWord = front.FindChild("word");
  auto* label = frontWord ? frontWord->Get<engine::TextLabel>() : nullptr;
  kindWord->SetAndCommit(label ? label->Committed() : std::string());
}

void CardSide::Select(Style style) {
  style_ = style;
  if (style == Style::EasyRead)
    Apply({kEasyTextSize, kEasyTextY, kEasyWordSize, kEasyWordY, kEasyBadgeY, kEasyBox});
  else
    Apply(written_);
  ShowPicture();
}

void CardSide::Apply(const Look& look) {
  cardText->fontSize = look.textSize;
  cardText->box = look.box;
  cardText->node().position.y = look.textY;
  kindWord->fontSize = look.wordSize;
  kindWord->node().position.y = look.wordY;
  backsideTarget->node().position.y = look.badgeY;
}

// A kind without a picture of its own in a style keeps that style's plain side.
void CardSide::ShowPicture() {
  const std::string plain = style_ == Style::EasyRead ? "back_hc" : "back";
  if (kind_.empty() || !side_->SetSprite(plain + "_" + kind_)) side_->SetSprite(plain);
}

void RegisterCardSide() {
  engine::RegisterBehaviourType<CardSide>("CardSide");
}
