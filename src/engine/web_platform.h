#pragma once
// The browser platform (the WebAssembly build only). The SDL window is the
// page's canvas, which the page sizes to fill the browser window; the
// renderer letterboxes the design space inside it as on the desktop, and
// touch feeds the one pointer through SdlPlatform's input path. What differs:
// the browser calls each frame (requestAnimationFrame) instead of a loop that
// sleeps, keep-awake is the Screen Wake Lock, and stored files are saved to
// the page's persisted file system after every change.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/sdl_platform.h"

namespace engine {

class WebPlatform : public Platform {
 public:
  static std::unique_ptr<WebPlatform> Create(WindowOptions options, std::string& error);
  ~WebPlatform() override;

  bool PumpEvents() override;
  double FrameTime() override;
  void Present(Screen* live) override;
  bool Screenshot(Screen* live, const std::string& file, std::string& error) override;
  // After the first touch, click or key: before it the page's audio could
  // not play, and opening it costs the start a tenth of a second.
  bool SoundAllowed() override;

  SdlPlatform& Sdl() { return *sdl_; }

  // Hands the frames to the browser: the engine's first screen starts as
  // soon as its pictures are in (the page is still fetching them when the
  // game starts), then frame runs once per animation frame until it returns
  // false, and the page hears the exit status (its onGameEnd; 1 when the
  // first screen cannot be built). Screen changes wait for their pictures
  // the same way. Does not return: main's locals live on while the page runs.
  [[noreturn]] static void RunFrames(std::string firstScene, std::function<bool()> frame,
                                     std::function<int()> status);

 private:
  WebPlatform() = default;
  void ApplyKeepAwake();

  std::unique_ptr<SdlPlatform> sdl_;
  bool keepAwake_ = false;
};

// Saves every change to a stored file into the browser's persisted storage
// (IndexedDB behind the folder the page mounted), one save at a time.
void PersistStoredFiles();

}  // namespace engine
