#pragma once
// The desktop platform: an SDL window with its renderer. Mouse and touch feed
// the one pointer in design pixels, Escape (and the system back key) feed the
// Escape key, F11 toggles fullscreen, closing the window quits. While a text
// field has the focus, SDL's text input is on: typed and composed text, the
// editing keys and Ctrl+V (the system clipboard) feed engine::TextInput.
// Frames are paced by vsync where the display has it, else by sleeping to 60
// per second.
#include <SDL.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/renderer.h"

namespace engine {

// What a windowed start says when there is no screen to open a window on.
inline constexpr const char* kNoDisplay = "no display; use --headless for a run without a window";

struct WindowOptions {
  std::string title = "Party game";
  std::filesystem::path icon;  // a PNG for the window's icon; empty: the system's own
  int width = 1280, height = 720;
  bool fullscreen = false;
  // > 0: every frame lasts exactly this long on the game clock (scripted runs
  // in a window stay repeatable); else the measured frame time, clamped.
  double fixedFrameTime = 0.0;
  // The host calls each frame at the display's rate (a browser's animation
  // frames): no vsync of our own and no sleeping between frames.
  bool hostPacesFrames = false;
};

class SdlPlatform : public Platform {
 public:
  static constexpr double kMaxFrameTime = 0.1;

  // Opens the window; null with the reason in error when no display is there.
  static std::unique_ptr<SdlPlatform> Create(const WindowOptions& options, std::string& error);
  ~SdlPlatform() override;

  bool PumpEvents() override;
  double FrameTime() override;
  void Present(Screen* live) override;
  bool Screenshot(Screen* live, const std::string& file, std::string& error) override;

  // One window or input event; false when it asks to quit.
  bool HandleEvent(const SDL_Event& e);
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // A point in window coordinates (as SDL reports the mouse) as a design
  // pixel, origin top left. High-DPI windows have more pixels than points.
  glm::vec2 WindowToDesign(glm::vec2 windowPoint) const;
  glm::vec2 DesignToWindow(glm::vec2 designPoint) const;
  // The same mapping as a pure function of the window and output sizes.
  static glm::vec2 MapToDesign(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 outputSize);

  SDL_Window* Window() const { return window_; }
  Renderer& Draws() { return *renderer_; }
  bool HasVsync() const { return vsync_; }
  // The window shows the icon it was given (a missing or broken file is
  // logged and the window opens with the system's own).
  bool HasIcon() const { return hasIcon_; }

 private:
  SdlPlatform() = default;
  void ApplyKeepAwake();
  // SDL's text input on while a field has the focus, off otherwise.
  void ApplyTextInput();
  void SetIcon(const std::filesystem::path& png);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool vsync_ = false;
  bool hostPaced_ = false;
  bool hasIcon_ = false;
  double fixedFrameTime_ = 0.0;
  Uint64 lastCounter_ = 0;
  Uint64 lastPresent_ = 0;
  bool presented_ = false;  // a frame has been shown
  bool keepAwake_ = false;
  bool textInput_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace engine
