#pragma once
// A text field: its node's label shows what is typed, its node's button takes
// the focus when tapped. While it has the focus it reads engine::TextInput:
// typed and pasted text goes in at the cursor, the input method's composition
// shows at the cursor between ‹ and ›, and the editing keys move the cursor
// and delete. Characters the label's font can not draw (emoji in Lato) are
// left out, as are control characters, and text past the field's limit is
// cut, so what is kept is always what is shown.
//
// A one-line field (no wrap box) that holds more than its width shows the end
// of its text, where the cursor is, behind an ellipsis; a field with a wrap
// box wraps like a card. Empty and without the focus it shows its hint.
//
// Layout fields: maxChars (int, characters kept), hint (int, the "other"
// text shown while it is empty), width (float, design pixels of a one-line
// field's visible text; 0: the label's box width).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/layout.h"
#include "engine/text_input.h"
#include "engine/widgets.h"

namespace house {

class TextField : public engine::Behaviour {
 public:
  ~TextField() override;
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // For fields made in code: the label and button of node, and the limits.
  void Attach(engine::TextLabel* label, engine::Button* button);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // cleaned and cut as typed text is
  void SetHint(std::string hint) { hintText_ = std::move(hint), dirty_ = true; }
  void Focus();
  void Blur();
  bool Focused() const;
  size_t Cursor() const { return cursor_; }

  int maxChars = 16;   // (layout)
  int32_t hint = -1;   // (layout) "other" text shown while empty; -1: none
  float width = 0.0f;  // (layout)
  glm::vec4 hintColor{0.353f, 0.329f, 0.439f, 1.0f};  // Muted, 5.6:1 on Cream

  // Enter or Tab: the field is done (a form moves on).
  engine::Event<TextField&> Submitted;
  engine::Event<TextField&> Changed;
  // Typed or pasted text did not all fit in maxChars: the rest was left out.
  engine::Event<TextField&> Overflowed;
  // Typed or pasted characters the game can not show were left out.
  engine::Event<TextField&> LeftOut;

  // What the label shows for a text, cursor and composition (tests).
  std::string Shown() const;

 private:
  void Insert(const std::string& utf8);
  void Edit(engine::EditKey key);
  void Refresh();
  std::u32string Clean(const std::string& utf8);

  engine::TextLabel* label_ = nullptr;
  engine::Button* button_ = nullptr;
  std::string text_, hintText_;
  std::u32string chars_;
  size_t cursor_ = 0;
  glm::vec4 color_{1.0f};
  bool dirty_ = true, loggedUndrawable_ = false;
  std::string lastComposition_;
  bool wasFocused_ = false;
};

}  // namespace house
