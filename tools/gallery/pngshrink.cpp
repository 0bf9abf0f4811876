// pngshrink IN.png OUT.png WIDTH: a smoothly scaled copy, height to match.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: pngshrink IN.png OUT.png WIDTH\n");
    return 2;
  }
  // Text that is not a number gives 0, which the width test below turns away.
  int width = std::atoi(argv[3]);
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded || width <= 0) {
    std::fprintf(stderr, "pngshrink: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  // The linear stretch works on 32-bit surfaces of one format, so the input is converted to match
  // the output.
  SDL_Surface* in = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // Multiplying before dividing keeps the ratio; the result is cut down, so 1000x667 at width 300
  // gives 200.
  int height = int(long(loaded->h) * width / loaded->w);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  int status = 0;
  if (!in || !out || SDL_SoftStretchLinear(in, nullptr, out, nullptr) != 0 ||
      IMG_SavePNG(out, argv[2]) != 0) {
    std::fprintf(stderr, "pngshrink: %s\n", SDL_GetError());
    status = 1;
  }
  SDL_FreeSurface(out);
  SDL_FreeSurface(in);
  SDL_FreeSurface(loaded);
  return status;
}
