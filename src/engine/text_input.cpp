/*
 * Queues committed text and editing keys in arrival order for the field with the focus, and holds
 * the uncommitted composition beside that queue. Pasted text takes the same path as typed text.
 * The state is static and shared by all fields. The functions at the end convert between UTF-8 and
 * code points.
 */
#include "engine/text_input.h"

namespace engine {

void TextInput::Focus(const void* owner) {
  if (focus_ != owner) composition_.clear();  // a half-composed word belongs to its field
  focus_ = owner;
}

void TextInput::Release(const void* owner) {
  if (focus_ != owner) return;
  focus_ = nullptr;
  composition_.clear();
}

void TextInput::FeedText(std::string_view utf8) {
  // An empty paste stops here too, leaving the composition untouched.
  if (utf8.empty()) return;
  composition_.clear();  // committing ends the composition
  // Adjoining text joins one event, but a key in between keeps the pieces apart: "a", Left, "b"
  // stays three events.
  if (!events_.empty() && events_.back().kind == Event::Kind::Text)
    events_.back().text += utf8;
  else
    events_.push_back({Event::Kind::Text, std::string(utf8), EditKey::Enter});
}

void TextInput::FeedKey(EditKey key) {
  events_.push_back({Event::Kind::Key, {}, key});
}

void TextInput::FeedComposition(std::string_view utf8) {
  composition_ = std::string(utf8);
}

void TextInput::FeedPaste() {
  FeedText(ClipboardText());
}

std::string TextInput::ClipboardText() {
  return getClipboard_ ? getClipboard_() : clipboard_;
}

void TextInput::SetClipboardText(std::string_view utf8) {
  // ClipboardText falls back to this copy when no getter is set.
  clipboard_ = std::string(utf8);
  if (setClipboard_) setClipboard_(clipboard_);
}

void TextInput::SetClipboard(std::function<std::string()> get,
                             std::function<void(const std::string&)> set) {
  getClipboard_ = std::move(get);
  setClipboard_ = std::move(set);
}

void TextInput::Reset() {
  focus_ = nullptr;
  events_.clear();
  composition_.clear();
  clipboard_.clear();
  getClipboard_ = {};
  setClipboard_ = {};
  for (float& v : rect_) v = 0.0f;
}

std::u32string Utf8Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + size_t(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Skipping just one byte lets a character after a broken sequence survive: E2 82 41 gives
    // U+FFFD twice, then "A".
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(len);
  }
  return out;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string Utf8Encode(std::u32string_view chars) {
  std::string out;
  for (char32_t cp : chars) AppendUtf8(out, uint32_t(cp));
  return out;
}

}  // namespace engine
