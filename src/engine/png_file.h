#pragma once
// PNG files as SDL surfaces. On the desktop through libpng itself, so that
// SDL2_image and the libraries of its other formats (JPEG, TIFF, WebP...) are
// never loaded; in the browser through SDL2_image (web_png_file.cpp).
#include <SDL.h>

#include <atomic>
#include <string>

namespace engine {

// The picture as a 32-bit surface with alpha, R, G, B, A in memory
// (SDL_PIXELFORMAT_RGBA32), whatever the file's own format; null with the
// reason in error when it can not be read. A decode stops early, giving null,
// once *cancel turns true (checked between rows; may be null).
SDL_Surface* LoadPng(const std::string& file, std::string& error,
                     const std::atomic<bool>* cancel = nullptr);

// Writes the surface (any format) as a PNG with alpha.
bool SavePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace engine
