#pragma once
// The screen as the game sees it: the 1920 x 1080 design space. A window of
// another size is scaled and letterboxed by the renderer, and pointer input is
// mapped back into this space, so game code always sees these pixels.

namespace engine {

class Display {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  static constexpr int kDesignWidth = 1920;
  static constexpr int kDesignHeight = 1080;

  // Keep the display awake while playing (the platform applies it).
  static void SetKeepAwake(bool on) { keepAwake_ = on; }
  static bool KeepAwake() { return keepAwake_; }

 private:
  static inline int width_ = kDesignWidth;
  static inline int height_ = kDesignHeight;
  static inline bool keepAwake_ = false;
};

}  // namespace engine
