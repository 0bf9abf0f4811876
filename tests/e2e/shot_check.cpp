// shot_check: looks at the screenshots of the platform test screen.
//   shot_check blank FILE                     fails when the picture is (nearly) one colour
//   shot_check darker BEFORE AFTER X Y W H    fails unless the design-pixel rectangle
//                                             (top-left origin) is darker in AFTER
//   shot_check differs A B X Y W H            fails unless the rectangle changed
// Rectangles are in 1920 x 1080 design pixels and scaled to the picture's size.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {
struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const char* file) {
    if (SDL_Surface* raw = IMG_Load(file)) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
    if (!s) std::fprintf(stderr, "shot_check: cannot read %s: %s\n", file, IMG_GetError());
  }
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  Uint32 At(int x, int y) const {
    auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
  }
  // Mean luminance (0..255) of a design-pixel rectangle.
  double Luma(double x, double y, double w, double h) const {
    double k = double(s->w) / 1920.0;
    int x0 = int(x * k), y0 = int(y * k), x1 = int((x + w) * k), y1 = int((y + h) * k);
    double sum = 0;
    long n = 0;
    for (int j = y0; j < y1 && j < s->h; ++j)
      for (int i = x0; i < x1 && i < s->w; ++i) {
        Uint32 c = At(i, j);
        sum += 0.299 * ((c >> 16) & 255) + 0.587 * ((c >> 8) & 255) + 0.114 * (c & 255);
        ++n;
      }
    return n ? sum / double(n) : 0;
  }
  long Changed(const Picture& o, double x, double y, double w, double h) const {
    double k = double(s->w) / 1920.0;
    long n = 0;
    for (int j = int(y * k); j < int((y + h) * k) && j < s->h && j < o.s->h; ++j)
      for (int i = int(x * k); i < int((x + w) * k) && i < s->w && i < o.s->w; ++i)
        if (At(i, j) != o.At(i, j)) ++n;
    return n;
  }
};
}  // namespace

int main(int argc, char** argv) {
  std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "blank" && argc == 3) {
    Picture p(argv[2]);
    if (!p.s) return 1;
    std::set<Uint32> colours;
    for (int y = 0; y < p.s->h; y += 4)
      for (int x = 0; x < p.s->w; x += 4) colours.insert(p.At(x, y));
    std::printf("%s: %dx%d, %zu colours in a 1/16 sample\n", argv[2], p.s->w, p.s->h,
                colours.size());
    return colours.size() >= 50 ? 0 : 1;
  }
  if ((cmd == "darker" || cmd == "differs") && argc == 8) {
    Picture a(argv[2]), b(argv[3]);
    if (!a.s || !b.s) return 1;
    double r[4];
    for (int i = 0; i < 4; ++i) r[i] = std::atof(argv[4 + i]);
    if (cmd == "darker") {
      double before = a.Luma(r[0], r[1], r[2], r[3]), after = b.Luma(r[0], r[1], r[2], r[3]);
      std::printf("mean brightness %.1f before, %.1f after\n", before, after);
      return after < before * 0.8 ? 0 : 1;
    }
    long changed = a.Changed(b, r[0], r[1], r[2], r[3]);
    std::printf("%ld pixels changed\n", changed);
    return changed > 500 ? 0 : 1;
  }
  std::fprintf(stderr, "usage: shot_check blank FILE | darker|differs A B X Y W H\n");
  return 2;
}
