// The bare SDL2 programs the game's start-up and memory are measured against:
//   bare_sdl headless FILE   software renderer on a 1920 x 1080 surface, one
//                            frame drawn and written to FILE as PNG
//   bare_sdl window          a 1280 x 720 window with the accelerated renderer,
//                            one frame presented, then WAIT_MS milliseconds of
//                            frames (env, default 0)
// A frame is a background, a rectangle and one blended picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// One frame as a bare program would draw it: a background colour, a filled
// rectangle and one blended picture (a 256 x 256 gradient made in memory).
void DrawFrame(SDL_Renderer* r) {
  static SDL_Texture* picture = nullptr;
  if (!picture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            0x80000000u | Uint32(x) << 16 | Uint32(y) << 8 | 0x40u;
    picture = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  SDL_SetRenderDrawColor(r, 40, 30, 80, 255);
  SDL_RenderClear(r);
  SDL_Rect rect{760, 600, 400, 160};
  SDL_SetRenderDrawColor(r, 50, 200, 100, 255);
  SDL_RenderFillRect(r, &rect);
  SDL_Rect dst{1300, 200, 512, 512};
  SDL_RenderCopy(r, picture, nullptr, &dst);
}
}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "headless" && argc == 3) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) return 1;
    DrawFrame(r);
    SDL_RenderPresent(r);
    int rc = IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return rc;
  }
  if (mode == "window") {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r =
        w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
    if (!r) return 1;
    const char* wait = std::getenv("WAIT_MS");
    Uint32 until = SDL_GetTicks() + Uint32(wait ? std::atoi(wait) : 0);
    do {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      DrawFrame(r);
      SDL_RenderPresent(r);
      SDL_Delay(16);
    } while (SDL_GetTicks() < until);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
  }
  std::fprintf(stderr, "usage: bare_sdl headless FILE | window\n");
  return 2;
}
