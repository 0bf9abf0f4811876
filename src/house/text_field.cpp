/*
 * Holds the typed line as code points in chars_, so the cursor and maxChars count code points
 * rather than bytes, with text_ as the UTF-8 copy that callers read. While the field has the
 * focus, Update drains the events of TextInput: text goes through Insert and Clean, keys through
 * Edit. It then raises Changed and Submitted. Drawing is put off through dirty_: a call such as
 * SetText reaches the label at the next Refresh.
 */
#include "house/text_field.h"

#include "content/language_manager.h"
#include "engine/fonts.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text_input.h"

using engine::EditKey;
using engine::TextInput;

namespace house {
namespace {
constexpr char32_t kCaret = U'|';
constexpr std::u32string_view kEllipsis = U"\u2026";
}  // namespace

TextField::~TextField() {
  // TextInput knows the focused field by its address, so a field has to give up the focus before
  // it is gone.
  TextInput::Release(this);
}

void TextField::Bind(engine::FieldBinder& b) {
  b.Int("maxChars", maxChars);
  b.Int("hint", hint);
  b.Float("width", width);
  Attach(engine::OwnLabel(b, node(), "TextField"), engine::OwnButton(b, node(), "TextField"));
}

void TextField::Attach(engine::TextLabel* label, engine::Button* button) {
  label_ = label;
  button_ = button;
  // Refresh paints the label in hintColor while the hint shows, so the label's own colour is kept
  // here to be put back.
  if (label_) color_ = label_->color;
  dirty_ = true;
}

void TextField::Start() {
  if (button_) button_->Released.Add([this](engine::Button&) { Focus(); });
  // A hint already given through SetHint wins over the layout's number.
  if (hint >= 0 && hintText_.empty())
    hintText_ = LanguageManager::GetInstance().GetOtherString(hint);
  Refresh();
}

bool TextField::Focused() const {
  return TextInput::HasFocus(this);
}

void TextField::Focus() {
  TextInput::Focus(this);
  cursor_ = chars_.size();
  dirty_ = true;
}

void TextField::Blur() {
  TextInput::Release(this);
  dirty_ = true;
}

std::u32string TextField::Clean(const std::string& utf8) {
  std::u32string out;
  bool leftOut = false;
  const std::string font = label_ ? label_->font : "bold";
  for (char32_t c : engine::Utf8Decode(utf8)) {
    // Has to come before the control character test, which would drop these three as below 0x20
    // and join the words around them.
    if (c == U'\n' || c == U'\r' || c == U'\t') c = U' ';  // a pasted line break
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD) continue;
    if (!engine::Fonts::Draws(font, c)) {
      if (!loggedUndrawable_)
        engine::Log::Write("A text field leaves out characters its font can not draw");
      loggedUndrawable_ = true;
      leftOut = true;
      continue;
    }
    out += c;
  }
  // Raised once per call, however many characters were dropped; the log line is written once per
  // field.
  if (leftOut) LeftOut.Raise(*this);
  return out;
}

void TextField::SetText(std::string text) {
  chars_ = Clean(text);
  // Cut without raising Overflowed, unlike Insert.
  if (chars_.size() > size_t(maxChars)) chars_.resize(size_t(maxChars));
  cursor_ = chars_.size();
  text_ = engine::Utf8Encode(chars_);
  dirty_ = true;
}

void TextField::Insert(const std::string& utf8) {
  std::u32string add = Clean(utf8);
  // The comparison keeps the unsigned subtraction from wrapping when the text is already over the
  // limit. With maxChars 16 and 14 held, a paste of 5 keeps its first 2 and raises Overflowed.
  const size_t room = size_t(maxChars) > chars_.size() ? size_t(maxChars) - chars_.size() : 0;
  if (add.size() > room) {
    add.resize(room);
    Overflowed.Raise(*this);
  }
  if (add.empty()) return;
  chars_.insert(cursor_, add);
  cursor_ += add.size();
}

void TextField::Edit(EditKey key) {
  switch (key) {
    case EditKey::Backspace:
      // The cursor steps back first, then the character it lands on goes: "abc" with the cursor at
      // 2 becomes "ac" with the cursor at 1.
      if (cursor_ > 0) chars_.erase(--cursor_, 1);
      break;
    case EditKey::Delete:
      if (cursor_ < chars_.size()) chars_.erase(cursor_, 1);
      break;
    case EditKey::Left:
      if (cursor_ > 0) --cursor_;
      break;
    case EditKey::Right:
      if (cursor_ < chars_.size()) ++cursor_;
      break;
    case EditKey::Home:
      cursor_ = 0;
      break;
    case EditKey::End:
      cursor_ = chars_.size();
      break;
    case EditKey::Enter:
    // Update takes these two as submission before it calls Edit.
    case EditKey::Tab:
      break;
  }
}

void TextField::Update() {
  // A field that is no longer shown lets go of the keyboard.
  if (Focused() && !node().ActiveInHierarchy()) Blur();
  const bool focused = Focused();
  // The focus can also move inside TextInput without Blur being called here, so it is compared
  // with the previous frame's.
  if (focused != wasFocused_) dirty_ = true;
  wasFocused_ = focused;
  if (focused) {
    bool submitted = false;
    // Comparing against this copy gives one Changed for a whole batch of events, and none when a
    // character is typed and deleted within it.
    const std::u32string before = chars_;
    for (auto& e : TextInput::TakeEvents()) {
      if (e.kind == TextInput::Event::Kind::Text)
        Insert(e.text);
      else if (e.key == EditKey::Enter || e.key == EditKey::Tab)
        submitted = true;
      else
        Edit(e.key);
    }
    if (TextInput::Composition() != lastComposition_) dirty_ = true;
    lastComposition_ = TextInput::Composition();
    if (chars_ != before) {
      text_ = engine::Utf8Encode(chars_);
      dirty_ = true;
      Changed.Raise(*this);
    }
    if (label_) {
      glm::vec2 lo, hi;
      screen().ScreenRectOf(node(), lo, hi);
      glm::vec2 topLeft = engine::Input::ToTopLeft({lo.x, hi.y});
      TextInput::SetFieldRect(topLeft.x, topLeft.y, hi.x - lo.x, hi.y - lo.y);
    }
    // Comes after text_ is rebuilt and Changed is raised, so a handler reads everything typed in
    // the same batch.
    if (submitted) Submitted.Raise(*this);
  }
  if (dirty_) Refresh();
}

std::string TextField::Shown() const {
  const bool focused = Focused();
  if (!focused && chars_.empty()) return hintText_;
  // "abcd" with the cursor at 2 gives head "ab|" and tail "cd"; without the focus, head is the
  // whole text.
  std::u32string head = chars_.substr(0, focused ? cursor_ : chars_.size());
  if (focused && !lastComposition_.empty())
    head += U"\u2039" + engine::Utf8Decode(lastComposition_) + U"\u203A";
  if (focused) head += kCaret;
  const std::u32string tail = focused ? chars_.substr(cursor_) : std::u32string();
  // A one-line field keeps to its width: while typing, the end up to the
  // cursor behind an ellipsis; otherwise the start, then an ellipsis.
  if (!label_ || label_->box.x > 0.0f || width <= 0.0f) return engine::Utf8Encode(head + tail);
  auto fits = [&](const std::u32string& s) {
    auto size = engine::Fonts::Measure(label_->font, int(label_->fontSize), engine::Utf8Encode(s));
    // Text that can not be measured counts as fitting, so it is shown uncut.
    return !size || float(size->x) <= width;
  };
  std::u32string line = head + tail;
  if (fits(line)) return engine::Utf8Encode(line);
  const std::u32string dots(kEllipsis);
  if (focused) {
    // The tail is dropped and characters go from the front; the last one left is the caret.
    line = head;
    while (line.size() > 1 && !fits(dots + line)) line.erase(0, 1);
    return engine::Utf8Encode(dots + line);
  }
  while (line.size() > 1 && !fits(line + dots)) line.pop_back();
  return engine::Utf8Encode(line + dots);
}

void TextField::Refresh() {
  dirty_ = false;
  if (!label_) return;
  label_->color = (!Focused() && chars_.empty()) ? hintColor : color_;
  label_->SetAndCommit(Shown());
}

}  // namespace house
