/*
 * Turns raw bytes into well-formed UTF-8 in one forward pass. BytesToUtf8 picks the path from the
 * leading mark and cuts the mark off; RepairUtf8 then copies valid sequences, while Utf16ToUtf8
 * re-encodes code units. Both count the U+FFFD they substitute in replaced, but not one already
 * present in the input.
 */
#include "content/text_encoding.h"

namespace content {
namespace {
constexpr uint32_t kReplacement = 0xFFFD;

bool IsSurrogate(uint32_t cp) {
  return cp >= 0xD800 && cp <= 0xDFFF;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are invalid).
size_t ValidSequenceLength(std::string_view s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  // C0 and C1 could only begin overlong forms, and F5 upwards only values past U+10FFFF, so none
  // is accepted as a lead.
  if (c >= 0xC2 && c <= 0xDF)
    n = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF)
    n = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4)
    n = 4, cp = c & 0x07;
  else
    return 0;
  // Must precede the loop, which would otherwise read past the end of a truncated sequence.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // E0 80 80 passes the loop with cp 0, hence a minimum for each length.
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || IsSurrogate(cp))
    return 0;
  return n;
}

DecodedText RepairUtf8(std::string_view s) {
  DecodedText out;
  out.text.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    // Fast path over plain ASCII runs.
    size_t j = i;
    while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80) ++j;
    out.text.append(s.substr(i, j - i));
    i = j;
    if (i >= s.size()) break;
    if (size_t n = ValidSequenceLength(s, i)) {
      out.text.append(s.substr(i, n));
      i += n;
    } else {
      AppendUtf8(out.text, kReplacement);
      ++out.replaced;
      // One byte only, so that a valid character after a broken one survives: E2 82 41 gives two
      // U+FFFD, then A.
      ++i;
    }
  }
  return out;
}

DecodedText Utf16ToUtf8(std::string_view s, bool bigEndian) {
  DecodedText out;
  out.text.reserve(s.size());
  auto unit = [&](size_t k) {
    auto lo = static_cast<unsigned char>(s[k]), hi = static_cast<unsigned char>(s[k + 1]);
    return bigEndian ? uint32_t(lo << 8 | hi) : uint32_t(hi << 8 | lo);
  };
  size_t i = 0;
  for (; i + 1 < s.size(); i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out.text, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (IsSurrogate(u)) ++out.replaced;
    AppendUtf8(out.text, u);  // an unpaired surrogate becomes U+FFFD
  }
  if (i < s.size()) {  // an odd byte at the end
    AppendUtf8(out.text, kReplacement);
    ++out.replaced;
  }
  return out;
}
}  // namespace

DecodedText BytesToUtf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return RepairUtf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
  return RepairUtf8(bytes);
}

}  // namespace content
