#include "app/game_window.h"

#include "engine/storage.h"

engine::WindowOptions GameWindow(const Options& o) {
  engine::WindowOptions w;
  w.title = kGameName;
  w.icon = engine::Storage::ResourcesDir() / "icon" / "partygame.png";
  w.fullscreen = o.fullscreen;
  // A scripted run in a window keeps the fixed clock so it plays the same
  // every time.
  if (!o.script.empty()) w.fixedFrameTime = 1.0 / 60.0;
  return w;
}
