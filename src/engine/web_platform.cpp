#include "engine/web_platform.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "engine/web_resources.h"

namespace {

// The JavaScript below is laid out by hand: clang-format would break it.
// clang-format off

// The Screen Wake Lock where the browser has it. The browser drops the lock
// whenever the page is hidden, so it is asked for again when the page shows.
// A refusal (no lock allowed now) is not an error: the next show retries.
EM_JS(void, pg_web_keep_awake, (int on), {
  var s = Module.pgWake || (Module.pgWake = {want: false, lock: null, asking: false});
  s.want = !!on;
  var apply = function() {
    var visible = document.visibilityState == "visible";
    if (s.want && !s.lock && !s.asking && navigator.wakeLock && visible) {
      s.asking = true;
      navigator.wakeLock.request("screen").then(function(lock) {
        s.asking = false;
        if (!s.want) {
          lock.release();
          return;
        }
        s.lock = lock;
        lock.addEventListener("release", function() { s.lock = null; });
      }, function() { s.asking = false; });
    } else if (!s.want && s.lock) {
      s.lock.release();
      s.lock = null;
    }
  };
  if (!s.listening) {
    s.listening = true;
    document.addEventListener("visibilitychange", apply);
  }
  apply();
});

EM_JS(int, pg_web_touched, (), {
  return Module.pgTouched ? 1 : 0;
});

EM_JS(void, pg_web_frames_begin, (), {
  Module.pgRunning = true;
});

// Each screen as it starts, for the page's figures (pgScreens).
EM_JS(void, pg_web_screen_started, (const char* name), {
  if (Module.onScreen) Module.onScreen(UTF8ToString(name));
});

EM_JS(void, pg_web_first_screen, (), {
  if (Module.onFirstScreen) Module.onFirstScreen();
});

EM_JS(void, pg_web_game_ended, (int status), {
  if (Module.onGameEnd) Module.onGameEnd(status);
});

// clang-format on

struct Loop {
  std::string first;                  // the first screen, until it shows
  bool built = false;                 // ...and whether it has been built and started
  std::vector<std::string> pictures;  // its pictures still to load
  engine::Renderer* renderer = nullptr;
  std::function<bool()> frame;
  std::function<int()> status;
};
Loop& TheLoop() {
  static Loop loop;
  return loop;
}

void NoFrame() {}

void OneFrame() {
  Loop& loop = TheLoop();
  if (!loop.first.empty()) {
    // The page's loading bar stays up meanwhile and no game time passes.
    // The screen is built in one frame and its pictures decoded one a frame
    // after it, so no single step holds the page up for long.
    if (!engine::WebSceneReady(loop.first)) return;
    auto& engine = engine::Engine::Get();
    if (!loop.built) {
      loop.built = true;
      if (!engine.LoadSceneNow(loop.first)) {
        loop.first.clear();
        emscripten_cancel_main_loop();
        pg_web_game_ended(1);
        return;
      }
      for (auto& p : engine::Renderer::PicturesOf(*engine.Live())) loop.pictures.push_back(p);
      return;
    }
    if (!loop.pictures.empty()) {
      if (loop.renderer) loop.renderer->Textures().Get(loop.pictures.back());
      loop.pictures.pop_back();
      return;
    }
    loop.first.clear();
    pg_web_first_screen();
  }
  if (loop.frame()) return;
  emscripten_cancel_main_loop();
  pg_web_game_ended(loop.status ? loop.status() : 0);
}

}  // namespace

// The page's back button and its own Escape handling reach the game here.
extern "C" EMSCRIPTEN_KEEPALIVE void pg_web_escape() {
  engine::Input::FeedEscape();
}

namespace engine {

std::unique_ptr<WebPlatform> WebPlatform::Create(WindowOptions o, std::string& error) {
  o.hostPacesFrames = true;
  // Named, so that SdlPlatform takes it as chosen rather than guessing
  // among desktop drivers.
  SDL_setenv("SDL_VIDEODRIVER", "emscripten", 1);
  // SDL's renderer sets the main loop's timing as it starts, which needs a
  // main loop: a placeholder stands until RunFrames sets the real one.
  emscripten_set_main_loop(&NoFrame, 0, 0);
  auto sdl = SdlPlatform::Create(o, error);
  emscripten_cancel_main_loop();
  if (!sdl) return nullptr;
  std::unique_ptr<WebPlatform> p(new WebPlatform());
  p->sdl_ = std::move(sdl);
  TheLoop().renderer = &p->sdl_->Draws();
  PersistStoredFiles();
  p->keepAwake_ = !Display::KeepAwake();
  p->ApplyKeepAwake();
  return p;
}

WebPlatform::~WebPlatform() = default;

void WebPlatform::ApplyKeepAwake() {
  if (Display::KeepAwake() == keepAwake_) return;
  keepAwake_ = Display::KeepAwake();
  pg_web_keep_awake(keepAwake_ ? 1 : 0);
}

bool WebPlatform::PumpEvents() {
  ApplyKeepAwake();
  return sdl_->PumpEvents();
}

double WebPlatform::FrameTime() {
  return sdl_->FrameTime();
}

void WebPlatform::Present(Screen* live) {
  sdl_->Present(live);
}

bool WebPlatform::SoundAllowed() {
  return pg_web_touched() != 0;
}

bool WebPlatform::Screenshot(Screen* live, const std::string& file, std::string& error) {
  return sdl_->Screenshot(live, file, error);
}

void WebPlatform::RunFrames(std::string firstScene, std::function<bool()> frame,
                            std::function<int()> status) {
  Loop& loop = TheLoop();
  loop.first = std::move(firstScene);
  loop.frame = std::move(frame);
  loop.status = std::move(status);
  Engine& engine = Engine::Get();
  engine.sceneReady = &WebSceneReady;
  engine.onScreenStarted = [platform = std::move(engine.onScreenStarted)](Screen& s) {
    if (platform) platform(s);
    pg_web_screen_started(s.SceneName().c_str());
  };
  pg_web_frames_begin();
  // 0: at the display's rate; 1: unwind main now, keeping its stack.
  emscripten_set_main_loop(&OneFrame, 0, 1);
  __builtin_unreachable();
}

}  // namespace engine
