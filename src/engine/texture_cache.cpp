#include "engine/texture_cache.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/pictures.h"

namespace engine {

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

const TextureCache::Entry& TextureCache::Get(std::string_view collection, std::string_view name) {
  std::string key = std::string(collection) + "/" + std::string(name);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  Entry e;
  auto path = Pictures::PathOf(collection, name);
  if (SDL_Surface* s = IMG_Load(path.string().c_str())) {
    e.width = s->w;
    e.height = s->h;
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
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
