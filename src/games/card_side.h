#pragma once
// The text side that every two-sided card turns over to: its picture, the
// kind's word at its head, the card text and the target badge at its foot.
// It shows which kind it is, as the front does, so a Truth and a Dare still
// look different once turned over: the kind's own text-side picture
// (cards/back_<kind>, matched to the front's front_<kind>: its colour and
// icon) and the word of the front's child "word".
//
// It is laid out in one of its named styles: as written, or easy to read
// (cards/back_hc_<kind>: Ink on White, at least 7:1, the card text 1.3 times
// as large in the larger box that side leaves for it), which the house rules
// select.
#include <string>

#include "engine/layout.h"
#include "engine/widgets.h"

class CardSide : public engine::Behaviour {
 public:
  enum class Style { Written, EasyRead };

  engine::TextLabel* kindWord = nullptr;
  engine::TextLabel* cardText = nullptr;
  engine::Sprite* backsideTarget = nullptr;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;

  // Dressed as the kind whose front is front: its picture and word.
  void ShowKindOf(engine::Node& front);
  void Select(Style style);
  Style Selected() const { return style_; }

  // The text side of a card game: the behaviour on its node.
  static CardSide* Of(const engine::Screen& screen, const engine::Node* backSide);

 private:
  struct Look {
    float textSize, textY, wordSize, wordY, badgeY;
    glm::vec2 box;
  };
  void Apply(const Look& look);
  // Easy to read: a word too wide for the box is broken with a hyphen inside
  // it, rather than wrapped where it touches the card's edge.
  void HyphenateLongWords();
  void ShowPicture();

  engine::Sprite* side_ = nullptr;
  Style style_ = Style::Written;
  Look written_{};
  std::string kind_;  // "truth", "mystery"...; empty: the plain side
};

// text with each word wider than width (at font and px) broken with a
// hyphen into pieces that fit.
std::string HyphenatedToFit(const std::string& text, const std::string& font, int px, int width);

void RegisterCardSide();
