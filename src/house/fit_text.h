#pragma once
// Text cut to fit where it is shown, so a long name or card text never runs
// out of its tag or row: measured with the font it is set in (engine::Fonts).
#include <string>
#include <string_view>

namespace house {

// The text on one line of at most width pixels; cut with an ellipsis if it is
// wider. Without the font it is returned whole.
std::string FitOneLine(std::string_view text, const std::string& font, int size, float width);
// The text wrapped at width in at most maxLines lines; the last one ends with
// an ellipsis when some was cut.
std::string FitLines(std::string_view text, const std::string& font, int size, float width,
                     int maxLines);

}  // namespace house
