#pragma once
// Typed text: the keyboard's characters, the input method's composition (the
// text being put together before it is committed, as for Chinese or Japanese)
// and the editing keys, for the one text field that has the focus. Windows and
// scripts feed it the way they feed the pointer (engine::Input); the field
// reads what arrived this frame, and the frame loop clears it after the frame.
//
// The platform opens the system's text entry (the on-screen keyboard, the
// input method) only while a field holds the focus.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab };

class TextInput {
 public:
  struct Event {
    enum class Kind { Text, Key } kind = Kind::Text;
    std::string text;  // Kind::Text: committed UTF-8 text
    EditKey key = EditKey::Enter;
  };

  // The focus: at most one owner (a text field) at a time. Focusing one takes
  // it from the other; Release only lets go when the owner still holds it.
  static void Focus(const void* owner);
  static void Release(const void* owner);
  static bool HasFocus(const void* owner) { return owner && owner == focus_; }
  static bool Wanted() { return focus_ != nullptr; }

  // What arrived this frame, in order.
  static const std::vector<Event>& Events() { return events_; }
  // The same, taken by the field that reads it: a field that gets the focus
  // later in the frame (Enter moved it there) does not read it again.
  static std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }
  // The input method's text being composed (shown, not yet committed); it
  // stays until the method replaces, commits or clears it.
  static const std::string& Composition() { return composition_; }

  static void FeedText(std::string_view utf8);
  static void FeedKey(EditKey key);
  static void FeedComposition(std::string_view utf8);
  // Ctrl+V: the clipboard's text arrives as typed text.
  static void FeedPaste();

  // Where the focused field is drawn (design pixels, top left origin and
  // size), so the platform can put the input method's candidates next to it.
  static void SetFieldRect(float x, float y, float w, float h) {
    rect_[0] = x, rect_[1] = y, rect_[2] = w, rect_[3] = h;
  }
  static const float* FieldRect() { return rect_; }

  // The clipboard: in memory unless the platform gives its own (SDL's).
  static std::string ClipboardText();
  static void SetClipboardText(std::string_view utf8);
  static void SetClipboard(std::function<std::string()> get,
                           std::function<void(const std::string&)> set);

  // Clears this frame's events; the frame loop calls it after each frame.
  static void EndFrame() { events_.clear(); }
  static void Reset();

 private:
  static inline const void* focus_ = nullptr;
  static inline std::vector<Event> events_;
  static inline std::string composition_;
  static inline std::string clipboard_;
  static inline std::function<std::string()> getClipboard_;
  static inline std::function<void(const std::string&)> setClipboard_;
  static inline float rect_[4] = {0, 0, 0, 0};
};

// Text in UTF-8, code point by code point (for fields that move a cursor by
// characters). Invalid bytes come out as U+FFFD.
std::u32string Utf8Decode(std::string_view s);
std::string Utf8Encode(std::u32string_view chars);
// Appends the UTF-8 form of code point cp (surrogates and values past U+10FFFF
// become U+FFFD, so what is appended is always well-formed).
void AppendUtf8(std::string& out, uint32_t cp);

}  // namespace engine
