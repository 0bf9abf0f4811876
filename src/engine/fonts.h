#pragma once
// The fonts a text label can name: "bold", "black" and "regular", the Lato
// faces in resources fonts/.
#include <filesystem>
#include <string_view>

namespace engine {

class Fonts {
 public:
  // True when the name is one of the three and its file is present.
  static bool Has(std::string_view font);
  // The file of a font name; empty for an unknown name.
  static std::filesystem::path PathOf(std::string_view font);
};

}  // namespace engine
