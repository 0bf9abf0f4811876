/*
 * Hands a web address to an installed opener, or else to SDL when a real video driver is running.
 */
#include "engine/browser.h"

#include <SDL.h>

#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {
Browser::Opener& Custom() {
  static Browser::Opener o;
  return o;
}

bool SystemOpen(const std::string& url) {
  // With SDL's video part not started, driver stays null and counts as no window.
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
    Log::Write("No window to open " + url + " from");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Write("Could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}
}  // namespace

bool Browser::Open(const std::string& url) {
  // An empty std::function tests false, which is how an empty opener brings SystemOpen back.
  if (Custom()) return Custom()(url);
  return SystemOpen(url);
}

void Browser::SetOpener(Opener opener) {
  Custom() = std::move(opener);
}

}  // namespace engine
