#pragma once
// Text as textures of one SDL renderer, set with SDL2_ttf in the game's fonts.
// Text is rasterised in white at the size it appears on the output and tinted
// when drawn, so a colour change costs nothing; entries not drawn for a while
// are dropped so changing texts do not pile up.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/widgets.h"

namespace engine {

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null for empty text or a failure
    int width = 0, height = 0;       // pixels
    long lastUsed = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Text in font ("bold", "black", "regular") at pixelSize, wrapped at
  // wrapPixels (0: only at line breaks) and aligned within the wrap width.
  const Entry& Get(std::string_view font, int pixelSize, std::string_view text, int wrapPixels,
                   TextAlign align);
  // Drops entries not used during the last `frames` calls of EndFrame.
  void EndFrame(long keepFrames = 120);
  void Clear();
  size_t Size() const { return entries_.size(); }
  void SetPixelFormat(Uint32 format) { format_ = format; }  // as TextureCache's

 private:
  TTF_Font* Font(std::string_view font, int pixelSize);
  SDL_Renderer* renderer_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, std::string, int, int>, Entry> entries_;
  long frame_ = 0;
  Uint32 format_ = 0;
};

}  // namespace engine
