#pragma once
// The fonts a text label can name: "bold", "black" and "regular", the Lato
// faces in resources fonts/.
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
  // Whether the font has a glyph for the character (emoji have none in Lato);
  // true when the font can not be opened, so nothing is refused for that.
  static bool Draws(std::string_view font, char32_t character);
};

}  // namespace engine
