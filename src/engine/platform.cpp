/*
 * Keeps one process-wide drawing function through which headless screenshots go; while it is null,
 * Screenshot fails with a message.
 */
#include "engine/platform.h"

namespace engine {
namespace {
OffscreenShot g_shot = nullptr;
}

void SetOffscreenShot(OffscreenShot fn) {
  g_shot = fn;
}
OffscreenShot GetOffscreenShot() {
  return g_shot;
}

bool HeadlessPlatform::Screenshot(Screen* live, const std::string& file, std::string& error) {
  if (!g_shot) {
    error = "this build cannot draw screenshots";
    return false;
  }
  return g_shot(live, file, error);
}

}  // namespace engine
