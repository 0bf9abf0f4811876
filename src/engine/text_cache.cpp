/*
 * Turns strings into white textures and keeps them keyed by font, size, text, wrap width and
 * alignment. Get returns the cached entry or renders a new one, stamping it with the current
 * frame; EndFrame advances that frame count and destroys what has gone unused too long. Opened
 * fonts are kept apart and stay until the destructor.
 */
#include "engine/text_cache.h"

#include <algorithm>

#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0)
    Log::Write(std::string("Cannot start text: ") + TTF_GetError());
}

TextCache::~TextCache() {
  Clear();
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

void TextCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

TTF_Font* TextCache::Font(std::string_view font, int px) {
  auto key = std::make_pair(std::string(font), px);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  auto path = Fonts::PathOf(font);
  if (!path.empty()) f = TTF_OpenFont(path.string().c_str(), px);
  if (!f) Log::Write("Cannot open font '" + std::string(font) + "': " + TTF_GetError());
  // A font that failed to open is stored as null too, so the failure is logged once per font and
  // size and not for every text.
  fonts_.emplace(key, f);
  return f;
}

const TextCache::Entry& TextCache::Get(std::string_view font, int px, std::string_view text,
                                       int wrap, TextAlign align) {
  // Clamped before the key is made, so sizes 0 and 1 share one entry.
  px = std::max(px, 1);
  auto key = std::make_tuple(std::string(font), px, std::string(text), wrap, int(align));
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Entry e;
  e.lastUsed = frame_;
  TTF_Font* f = text.empty() ? nullptr : Font(font, px);
  if (f) {
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    std::string s(text);
    SDL_Surface* surf =
        TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrap));
    if (surf) {
      e.width = surf->w;
      e.height = surf->h;
      e.texture = MakeTexture(renderer_, surf, format_);
      SDL_FreeSurface(surf);
      if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
      }
    }
  }
  // Empty and failed texts are cached as well; the reference stays valid until EndFrame or Clear
  // drops the entry.
  return entries_.emplace(std::move(key), e).first->second;
}

void TextCache::EndFrame(long keep) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With keep 120, an entry last used in frame 10 survives frame 130 and goes in frame 131.
    if (frame_ - it->second.lastUsed > keep) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
