/*
 * Decodes backslash escapes in one pass from left to right, copying plain runs whole and appending
 * each decoded character as UTF-8. One bad escape gives up the entire text, so a caller never
 * receives a half-decoded card.
 */
#include "content/escapes.h"

#include <cstdint>

#include "content/text_encoding.h"

namespace content {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Exactly `digits` hexadecimal digits at s[i]; -1 when there are fewer.
int64_t Hex(std::string_view s, size_t i, size_t digits) {
  // The length is checked first, so the loop below can't read past the end of s.
  if (i + digits > s.size()) return -1;
  int64_t v = 0;
  for (size_t k = 0; k < digits; ++k) {
    int h = HexValue(s[i + k]);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::optional<std::string> DecodeEscapes(std::string_view s) {
  size_t slash = s.find('\\');
  // Text without a backslash needs no decoding and is returned as a plain copy.
  if (slash == std::string_view::npos) return std::string(s);
  std::string out(s.substr(0, slash));
  out.reserve(s.size());
  size_t i = slash;
  while (i < s.size()) {
    char c = s[i];
    if (c != '\\') {
      size_t next = s.find('\\', i);
      if (next == std::string_view::npos) next = s.size();
      out.append(s.substr(i, next - i));
      i = next;
      continue;
    }
    if (i + 1 >= s.size()) break;  // a lone backslash at the very end is dropped
    char e = s[i + 1];
    // From here i stands just after the escape letter; each case moves it past only the further
    // characters it uses.
    i += 2;
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'e':
        out += '\x1B';
        break;
      case 'x': {
        int64_t v = Hex(s, i, 2);
        if (v < 0) return std::nullopt;
        AppendUtf8(out, uint32_t(v));
        i += 2;
        break;
      }
      case 'u': {
        int64_t v = Hex(s, i, 4);
        if (v < 0) return std::nullopt;
        i += 4;
        if (v >= 0xD800 && v <= 0xDBFF && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
          int64_t low = Hex(s, i + 2, 4);
          // If the second escape is no low surrogate, or its digits are bad (-1), i stays put and
          // the next round of the loop reads that escape by itself.
          if (low >= 0xDC00 && low <= 0xDFFF) {
            v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
            i += 6;
          }
        }
        AppendUtf8(out, uint32_t(v));  // a lone surrogate becomes U+FFFD
        break;
      }
      case 'c': {
        if (i >= s.size()) return std::nullopt;
        unsigned char x = static_cast<unsigned char>(s[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        // \cA and \ca give 65 - 64 = 1, and \c[ gives 27; the lower bound comes first so that x -
        // 64 is not negative in the second test.
        if (x < 64 || x - 64 >= 32) return std::nullopt;
        out += char(x - 64);
        ++i;
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          unsigned v = unsigned(e - '0');
          // Takes up to two more octal digits, stopping at the first other character: \101 is 65,
          // and \777 is 511, which modulo 256 leaves 255.
          for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k, ++i)
            v = v * 8 + unsigned(s[i] - '0');
          AppendUtf8(out, v % 256);
        } else if (IsAsciiLetter(e) || e == '8' || e == '9' || e == '_') {
          return std::nullopt;
        } else {
          out += e;  // the character itself; a UTF-8 lead byte keeps its sequence
        }
    }
  }
  return out;
}

}  // namespace content
