#include "engine/texture_cache.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/pictures.h"

namespace engine {
namespace {
// True when every pixel is fully opaque. Pictures come from PNG as 32-bit
// with alpha in the top byte, or without alpha at all.
bool IsOpaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return true;
  if (s->format->BytesPerPixel != 4 || s->format->Amask != 0xFF000000u) return false;
  for (int y = 0; y < s->h; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s, Uint32 format) {
  if (!format) return SDL_CreateTextureFromSurface(r, s);
  SDL_Surface* conv = s->format->format == format ? s : SDL_ConvertSurfaceFormat(s, format, 0);
  if (!conv) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, conv->w, conv->h);
  if (t) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
  if (conv != s) SDL_FreeSurface(conv);
  return t;
}

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

void TextureCache::Retain(const std::set<std::string, std::less<>>& keep) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (keep.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = entries_.erase(it);
  }
}

const TextureCache::Entry& TextureCache::Get(std::string_view collection, std::string_view name) {
  std::string key = std::string(collection) + "/" + std::string(name);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  Entry e;
  auto path = Pictures::PathOf(collection, name);
  SDL_Surface* s = IMG_Load(path.string().c_str());
  // Palette pictures (quantised at build time) come as 8 bits a pixel, their
  // transparency as a colour key or a palette with alpha: made 32-bit with
  // alpha here, so the opacity check below sees what is drawn.
  if (s && (s->format->BytesPerPixel != 4 || SDL_HasColorKey(s))) {
    SDL_Surface* full = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = full;
  }
  if (s) {
    e.width = s->w;
    e.height = s->h;
    e.texture = MakeTexture(renderer_, s, format_);
    if (e.texture) {
      // Opaque pictures (backgrounds) skip blending: much cheaper to draw
      // on the software renderer.
      SDL_SetTextureBlendMode(e.texture, IsOpaque(s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(s);
  }
  if (!e.texture) Log::Write("Cannot load picture " + key + ": " + SDL_GetError());
  return entries_.emplace(std::move(key), e).first->second;
}

const TextureCache::Entry& TextureCache::Get(std::string_view p) {
  auto slash = p.find('/');
  if (slash == std::string_view::npos) return Get(std::string_view{}, p);
  return Get(p.substr(0, slash), p.substr(slash + 1));
}

}  // namespace engine
