#include "games/card_side.h"

#include "engine/fonts.h"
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
  if (style == Style::EasyRead) {
    Apply({kEasyTextSize, kEasyTextY, kEasyWordSize, kEasyWordY, kEasyBadgeY, kEasyBox});
    HyphenateLongWords();
  } else {
    Apply(written_);
  }
  ShowPicture();
}

std::string HyphenatedToFit(const std::string& text, const std::string& font, int px, int width) {
  auto fits = [&](const std::string& s) {
    auto size = engine::Fonts::Measure(font, px, s, 0);
    return !size || size->x <= width;  // without fonts nothing can be measured
  };
  std::string out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    if (!out.empty()) out += ' ';
    // Piece by piece, the longest start of the word that fits with its hyphen.
    while (!fits(word)) {
      const size_t chars = engine::Utf8Length(word);
      if (chars <= 1) break;  // a single letter goes as it is
      size_t take = chars - 1;
      while (take > 1 && !fits(engine::Utf8Prefix(word, take) + "-")) --take;
      const std::string head = engine::Utf8Prefix(word, take);
      out += head + "- ";
      word = word.substr(head.size());
    }
    out += word;
    start = end + 1;
  }
  return out;
}

void CardSide::HyphenateLongWords() {
  std::string text = HyphenatedToFit(cardText->Committed(), cardText->font, int(cardText->fontSize),
                                     int(cardText->box.x));
  if (text == cardText->Committed()) return;
  cardText->maxChars = int(engine::Utf8Length(text));
  cardText->SetAndCommit(std::move(text));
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
