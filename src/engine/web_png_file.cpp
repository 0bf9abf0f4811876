// The browser's PNG files go through SDL2_image, which its build links in.
#include <SDL_image.h>

#include "engine/png_file.h"

namespace engine {

// The cancel flag is ignored, so a load always runs to its end. The caller owns the surface; null
// means error is set.
SDL_Surface* LoadPng(const std::string& file, std::string& error, const std::atomic<bool>*) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) {
    error = "cannot read " + file + ": " + IMG_GetError();
    return nullptr;
  }
  // On little-endian machines RGBA32 has alpha in the top byte, the layout IsOpaque reads.
  SDL_Surface* s = raw->format->format == SDL_PIXELFORMAT_RGBA32
                       ? raw
                       : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  // Also frees the original when conversion failed and s is null.
  if (s != raw) SDL_FreeSurface(raw);
  if (!s) error = "cannot convert " + file + ": " + SDL_GetError();
  return s;
}

bool SavePng(SDL_Surface* surface, const std::string& file, std::string& error) {
  if (IMG_SavePNG(surface, file.c_str()) == 0) return true;
  error = "cannot write " + file + ": " + IMG_GetError();
  return false;
}

}  // namespace engine
