/*
 * Shortens text by measuring it rather than counting characters. Both functions hand Cut a test
 * for whether a string fits; Cut returns the whole text if it passes, else searches by halves for
 * the longest start that passes with an ellipsis. It works on code points, so a cut never splits a
 * UTF-8 sequence.
 */
#include "house/fit_text.h"

#include "engine/fonts.h"
#include "engine/text_input.h"

namespace house {
namespace {
constexpr std::u32string_view kEllipsis = U"\u2026";

// The longest start of chars (with the ellipsis when cut) that passes fits.
template <typename Fits>
std::string Cut(std::string_view text, Fits fits) {
  if (fits(std::string(text))) return std::string(text);
  std::u32string chars = engine::Utf8Decode(text);
  size_t lo = 0, hi = chars.size();  // lo always fits (with the ellipsis)
  while (lo < hi) {
    // Rounded up so the search ends: with lo 3 and hi 4 it tries 4, where rounding down would try
    // 3 again forever.
    size_t mid = (lo + hi + 1) / 2;
    std::u32string s = chars.substr(0, mid);
    while (!s.empty() && s.back() == U' ') s.pop_back();
    if (fits(engine::Utf8Encode(s + std::u32string(kEllipsis))))
      lo = mid;
    else
      hi = mid - 1;
  }
  std::u32string s = chars.substr(0, lo);
  while (!s.empty() && s.back() == U' ') s.pop_back();
  return engine::Utf8Encode(s + std::u32string(kEllipsis));
}
}  // namespace

std::string FitOneLine(std::string_view text, const std::string& font, int size, float width) {
  return Cut(text, [&](const std::string& s) {
    auto m = engine::Fonts::Measure(font, size, s);
    return !m || float(m->x) <= width;
  });
}

std::string FitLines(std::string_view text, const std::string& font, int size, float width,
                     int maxLines) {
  // Measures a single line to get the line height that maxLines is multiplied by.
  auto one = engine::Fonts::Measure(font, size, "Ag", int(width));
  if (!one) return std::string(text);
  const int lineHeight = one->y;
  return Cut(text, [&](const std::string& s) {
    auto m = engine::Fonts::Measure(font, size, s, int(width));
    return !m || (float(m->x) <= width && m->y <= lineHeight * maxLines);
  });
}

}  // namespace house
