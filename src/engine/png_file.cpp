/*
 * Reads and writes PNG files row by row through libpng, straight into or out of the memory of an
 * SDL surface. LoadPng and SavePng open the file and word the errors; Decode and Encode do the
 * libpng work. An error inside libpng jumps back to their setjmp, which frees what was made and
 * reports failure.
 */
#include "engine/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// A bad file is reported by the caller, once, not by libpng on stderr.
void Fail(png_structp png, png_const_charp) {
  // libpng requires its error handler not to return; the 1 makes setjmp come back non-zero, into
  // the cleanup branch.
  png_longjmp(png, 1);
}
void Ignore(png_structp, png_const_charp) {}

// The decode proper, between libpng's setjmp and its longjmp on a bad file:
// nothing here may need a destructor. Returns null on a bad file or a cancel.
SDL_Surface* Decode(FILE* f, const std::atomic<bool>* cancel, bool* broken) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    *broken = true;
    return nullptr;
  }
  // Set after setjmp and read after a longjmp, so it must be volatile or its value there would be
  // indeterminate.
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    SDL_FreeSurface(surface);
    *broken = true;
    return nullptr;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // Every kind of PNG becomes 8-bit RGBA: palettes and grey expanded, the
  // transparent colour as alpha, 16 bits cut to 8, opaque ones given alpha.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // 1 for a plain file, 7 for an interlaced one. Every pass goes over the same rows again, so the
  // surface must keep what earlier passes wrote.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const auto w = int(png_get_image_width(png, info)), h = int(png_get_image_height(png, info));
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // A surface that could not be made also counts as stopped: broken stays false and LoadPng
  // reports a stopped decode.
  bool stopped = !surface;
  for (int pass = 0; pass < passes && !stopped; ++pass)
    for (int y = 0; y < h && !stopped; ++y) {
      if (cancel && cancel->load(std::memory_order_relaxed)) {
        stopped = true;
        break;
      }
      // Rows are pitch bytes apart, which may be more than w * 4.
      png_read_row(png, static_cast<png_bytep>(surface->pixels) + y * surface->pitch, nullptr);
    }
  if (!stopped) png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  if (stopped) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

// The surface must already be RGBA32, since its rows go to libpng unconverted; SavePng sees to
// that.
bool Encode(FILE* f, SDL_Surface* rgba) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(rgba->w), png_uint_32(rgba->h), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < rgba->h; ++y)
    png_write_row(png, static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

SDL_Surface* LoadPng(const std::string& file, std::string& error, const std::atomic<bool>* cancel) {
  File f(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!f) {
    error = "cannot open " + file;
    return nullptr;
  }
  bool broken = false;
  SDL_Surface* s = Decode(f.get(), cancel, &broken);
  if (broken) error = file + " is not a readable PNG";
  // Null without broken means a cancel or no surface, so the file itself is not blamed.
  if (!s && !broken) error = "decoding " + file + " stopped";
  return s;
}

bool SavePng(SDL_Surface* surface, const std::string& file, std::string& error) {
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    error = std::string("cannot convert the picture: ") + SDL_GetError();
    return false;
  }
  bool ok = false;
  if (File f(std::fopen(file.c_str(), "wb"), &std::fclose); f) ok = Encode(f.get(), rgba);
  // Only a converted copy is freed here; the caller's surface stays the caller's.
  if (rgba != surface) SDL_FreeSurface(rgba);
  if (!ok) error = "cannot write " + file;
  return ok;
}

}  // namespace engine
