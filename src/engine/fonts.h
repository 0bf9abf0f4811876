#pragma once
// The fonts a text label can name: "bold", "black" and "regular", the Lato
// faces: Debian's fonts-lato on the desktop, in the browser the copies cut to
// the game's characters in resources fonts/ (tools/fontsubset).
#include <filesystem>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Fonts {
 public:
  // True when the name is one of the three and its file is present.
  static bool Has(std::string_view font);
  // The file of a font name; empty for an unknown name.
  static std::filesystem::path PathOf(std::string_view font);

  // The size in pixels of text set in font at pixelSize, wrapped at
  // wrapWidth (0: one line, broken only at line breaks), as the renderer sets
  // it; nothing when the font can not be opened.
  static std::optional<glm::ivec2> Measure(std::string_view font, int pixelSize,
                                           std::string_view text, int wrapWidth = 0);
  // Whether the character is in the game's set (resources fonts/characters.txt,
  // the characters the browser's fonts keep) and the font has a glyph for it
  // (emoji have none in Lato); the glyph counts as there when the font can not
  // be opened, so nothing is refused for that.
  static bool Draws(std::string_view font, char32_t character);
  // In the game's character set; true for all when the set can not be read.
  static bool InCharacterSet(char32_t character);
};

}  // namespace engine
