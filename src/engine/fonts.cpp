#include "engine/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/storage.h"

namespace engine {
namespace {
// Fonts opened for measuring, kept for the whole run (a handful of sizes) and
// closed as the process ends, while the font library is still open.
struct OpenFonts {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  ~OpenFonts() {
    if (!TTF_WasInit()) return;
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
  }
};

TTF_Font* Open(std::string_view font, int px) {
  static OpenFonts open;
  // By file, so a test that moves the resources folder gets its own fonts.
  auto path = Fonts::PathOf(font);
  auto key = std::make_pair(path.string(), px);
  if (auto it = open.fonts.find(key); it != open.fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Write(std::string("Cannot start text: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), px);
  if (!f) Log::Write("Cannot open font '" + std::string(font) + "' to measure text");
  open.fonts.emplace(key, f);
  return f;
}
}  // namespace

std::filesystem::path Fonts::PathOf(std::string_view font) {
  const char* file = font == "bold"      ? "Lato-Bold.ttf"
                     : font == "black"   ? "Lato-Black.ttf"
                     : font == "regular" ? "Lato-Regular.ttf"
                                         : nullptr;
  if (!file) return {};
  return Storage::ResourcesDir() / "fonts" / file;
}

std::optional<glm::ivec2> Fonts::Measure(std::string_view font, int px, std::string_view text,
                                         int wrap) {
  TTF_Font* f = Open(font, std::max(px, 1));
  if (!f) return std::nullopt;
  if (text.empty()) return glm::ivec2(0, TTF_FontHeight(f));
  std::string s(text);
  // The renderer's own call, so a measure is exactly what gets drawn.
  TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                     Uint32(std::max(wrap, 0)));
  if (!surf) return std::nullopt;
  glm::ivec2 size(surf->w, surf->h);
  SDL_FreeSurface(surf);
  return size;
}

bool Fonts::Draws(std::string_view font, char32_t c) {
  TTF_Font* f = Open(font, 24);
  return !f || TTF_GlyphIsProvided32(f, Uint32(c)) != 0;
}

bool Fonts::Has(std::string_view font) {
  auto p = PathOf(font);
  return !p.empty() && Storage::FileExists(p);
}

}  // namespace engine
