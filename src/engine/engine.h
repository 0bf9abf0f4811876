#pragma once
// The frame loop. One main thread; each frame, in this order:
//   1. the clock moves on by the frame time;
//   2. button press and release events (the input was fed before the frame);
//   3. the live screen's behaviours step, in layout order (a game controller
//      comes before the die control in its layout, so a press in the frame the
//      die stops does not also hurry the card that the stop brings in);
//   4. due routines resume;
//   5. tweens step and fire their completions;
//   6. physics steps at a fixed 50 Hz (at most 5 steps of catch-up a frame);
//   7. a requested screen change is applied: the new screen is built from its
//      layout and bound (a broken one is logged and the old one stays live),
//      then the old screen is destroyed and the new one started; a change to
//      a screen whose pictures are still on their way (sceneReady) waits;
//   8. the this-frame input flags are cleared.
// Drawing is the platform's business, after the frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen.h"

namespace engine {

using ScreenFactory = std::function<std::unique_ptr<Screen>(std::string* error)>;

class Engine {
 public:
  static constexpr double kPhysicsStep = 1.0 / 50.0;
  static constexpr int kMaxPhysicsSteps = 5;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the last one created that still lives).
  static Engine& Get();
  static bool Exists();

  void RegisterScene(std::string name, ScreenFactory factory);
  // A scene built from a layout file under the resources folder.
  void RegisterLayoutScene(std::string name, std::string layoutFile);
  // The same layout for several scenes, each with its own overrides (a JSON
  // object, by node name, as an include entry's): one loading screen, a
  // picture per game.
  void RegisterLayoutScene(std::string name, std::string layoutFile, std::string overridesJson);
  bool HasScene(std::string_view name) const;
  // The layout a layout scene is built from, as layout text (one include of
  // its file, with the overrides it was registered with); empty for a scene
  // built by code or not registered.
  std::string SceneLayoutText(std::string_view name) const;
  std::vector<std::string> SceneNames() const;

  // Asks for a screen change, applied after the current frame. An unknown
  // scene name is logged and the current screen stays live.
  void LoadScene(std::string_view name);
  // Loads at once (start-up, tests). False when the scene is unknown or broken.
  bool LoadSceneNow(std::string_view name);

  Screen* Live() const { return live_.get(); }
  std::string LiveSceneName() const { return live_ ? live_->SceneName() : std::string(); }

  // Runs one frame of game logic.
  void RunFrame(double dt);

  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // Called after each screen change with the new screen (the platform loads
  // what it needs to draw it).
  std::function<void(Screen&)> onScreenStarted;
  // Set where a screen's resources may still be on their way (the browser
  // fetches each game's pictures when the game is chosen). While it says false
  // for the requested scene the change waits, and the live screen (the
  // loading screen) goes on running and drawing.
  std::function<bool(std::string_view scene)> sceneReady;

 private:
  bool BuildAndStart(const std::string& name);
  std::map<std::string, ScreenFactory, std::less<>> scenes_;
  std::map<std::string, std::string, std::less<>> layoutTexts_;
  std::unique_ptr<Screen> live_;
  std::optional<std::string> pending_;
  double physicsAccumulator_ = 0;
  bool quit_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
