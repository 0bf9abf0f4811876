#pragma once
// Pictures as textures of one SDL renderer, loaded on first use from
// engine::Pictures paths and kept until the cache is cleared or dies.
//
// Pictures a screen is about to show can be decoded ahead on a worker thread
// (Prefetch): a Get for one of them then waits for its decode, or, while
// waiting is off (the window's very first frame), gives an empty entry until
// the decode is done, so that frame is not held up by a large picture.
#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null when the picture could not be loaded
    int width = 0, height = 0;
    // The software renderer's copy of the picture at the size it was last
    // drawn (Renderer keeps it), dropped with the entry.
    SDL_Texture* scaled = nullptr;
    int scaledWidth = 0, scaledHeight = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture's texture; a picture that fails to load logs one line and
  // gives an entry without texture (drawn as nothing).
  Entry& Get(std::string_view collection, std::string_view name);
  // "collection/name" form, as materials and layout fields hold it.
  Entry& Get(std::string_view collectionSlashName);
  void Clear();
  // Textures are made in this pixel format (0: the renderer's choice). The
  // off-screen renderer asks for its surface's format, so drawing copies
  // pixels without converting each one.
  void SetPixelFormat(Uint32 format) { format_ = format; }
  // Drops every texture whose "collection/name" is not in keep, and stops
  // the decodes of pictures not in it.
  void Retain(const std::set<std::string, std::less<>>& keep);
  // Starts decoding the pictures of keys that are neither held nor on their
  // way, in the background.
  void Prefetch(const std::set<std::string, std::less<>>& keys);
  // Whether Get waits for a picture still being decoded (the default).
  void SetWaitForDecodes(bool wait) { waitForDecodes_ = wait; }
  // Pictures held or on their way.
  size_t Size() const;
  bool Holds(std::string_view collectionSlashName) const;

 private:
  class Decoder;
  Entry Make(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  Uint32 format_ = 0;
  bool waitForDecodes_ = true;
  std::map<std::string, Entry, std::less<>> entries_;
  std::unique_ptr<Decoder> decoder_;
};

// A texture of the surface's picture in the given format (0: the renderer's
// choice).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format);

}  // namespace engine
