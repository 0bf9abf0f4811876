#include "engine/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/storage.h"
#include "engine/text_input.h"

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
  const char* face = font == "bold"      ? "Bold"
                     : font == "black"   ? "Black"
                     : font == "regular" ? "Regular"
                                         : nullptr;
  if (!face) return {};
#ifdef PG_SYSTEM_FONT_DIR
  return std::filesystem::path(PG_SYSTEM_FONT_DIR) / ("Lato-" + std::string(face) + ".ttf");
#else
  return Storage::ResourcesDir() / "fonts" / ("PartySans-" + std::string(face) + ".ttf");
#endif
}

bool Fonts::InCharacterSet(char32_t c) {
  // Read once per resources folder, so a test that moves it gets its own.
  static std::filesystem::path readFrom;
  static std::set<char32_t> set;
  auto file = Storage::ResourcesDir() / "fonts" / "characters.txt";
  if (file != readFrom) {
    readFrom = file;
    set.clear();
    if (auto text = Storage::ReadFile(file)) {
      for (char32_t ch : Utf8Decode(*text))
        if (ch >= 0x20) set.insert(ch);
    } else {
      Log::Write("No character set in " + file.string() +
                 "; every character the font has is typed");
    }
  }
  return set.empty() || set.count(c) > 0;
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
  if (!InCharacterSet(c)) return false;
  TTF_Font* f = Open(font, 24);
  return !f || TTF_GlyphIsProvided32(f, Uint32(c)) != 0;
}

bool Fonts::Has(std::string_view font) {
  auto p = PathOf(font);
  return !p.empty() && Storage::FileExists(p);
}

}  // namespace engine
