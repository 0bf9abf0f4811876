#include "engine/fonts.h"

#include "engine/storage.h"

namespace engine {

std::filesystem::path Fonts::PathOf(std::string_view font) {
  const char* file = font == "bold"      ? "Lato-Bold.ttf"
                     : font == "black"   ? "Lato-Black.ttf"
                     : font == "regular" ? "Lato-Regular.ttf"
                                         : nullptr;
  if (!file) return {};
  return Storage::ResourcesDir() / "fonts" / file;
}

bool Fonts::Has(std::string_view font) {
  auto p = PathOf(font);
  return !p.empty() && Storage::FileExists(p);
}

}  // namespace engine
