/*
 * Changes a sprite's picture only to one its collection has, and cuts label text to whole UTF-8
 * characters when it is committed.
 */
#include "engine/widgets.h"

#include "engine/pictures.h"

namespace engine {

bool Sprite::SetSprite(std::string_view n) {
  if (!Pictures::Has(collection, n)) return false;
  name_ = std::string(n);
  return true;
}

void TextLabel::Commit() {
  committed_ = Utf8Prefix(text, maxChars < 0 ? 0 : size_t(maxChars));
}

void TextLabel::SetAndCommit(std::string value) {
  text = std::move(value);
  int len = static_cast<int>(Utf8Length(text));
  if (maxChars < len) maxChars = len;
  Commit();
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx, so a two-byte character counts once, by its first
  // byte.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Utf8Prefix(std::string_view s, size_t n) {
  size_t count = 0, i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stops at the start of character n + 1, so the last one kept is whole.
      if (count == n) break;
      ++count;
    }
  }
  return std::string(s.substr(0, i));
}

}  // namespace engine
