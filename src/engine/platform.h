#pragma once
// What the frame loop needs from the machine: events, frame time, drawing and
// screenshots. Headless runs use HeadlessPlatform; a window uses the SDL one.
#include <memory>
#include <string>

namespace engine {

class Screen;

class Platform {
 public:
  virtual ~Platform() = default;
  // Feeds window and input events to Input; false when the player closed the window.
  virtual bool PumpEvents() = 0;
  // The duration of the frame about to run, in seconds.
  virtual double FrameTime() = 0;
  // Draws the live screen, if this platform draws every frame.
  virtual void Present(Screen* live) = 0;
  // Writes a PNG of the current frame of the live screen.
  virtual bool Screenshot(Screen* live, const std::string& file, std::string& error) = 0;
  // Whether sound may start now (a browser's page holds it back until the
  // player has touched the page).
  virtual bool SoundAllowed() { return true; }
};

// No window and no sound device: fixed frames as fast as the CPU allows, and
// nothing drawn unless a screenshot is asked for.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
  bool PumpEvents() override { return true; }
  double FrameTime() override { return frameTime_; }
  void Present(Screen*) override {}
  bool Screenshot(Screen* live, const std::string& file, std::string& error) override;

 private:
  double frameTime_;
};

// Set by the renderer library when it is linked in: draws a screen off screen
// into a PNG. Headless screenshots go through it.
using OffscreenShot = bool (*)(Screen* live, const std::string& file, std::string& error);
void SetOffscreenShot(OffscreenShot fn);
OffscreenShot GetOffscreenShot();

}  // namespace engine
