#include "shell/loading_handeler.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/loading_manager.h"

void LoadingHandeler::Start() {
  auto& engine = engine::Engine::Get();
  const std::string& level = LoadingManager::levelToLoad;
  if (engine.HasScene(level)) {
    engine.LoadScene(level);
    return;
  }
  // A game that is named in the menus but not in this build: going back to the
  // menu beats a loading picture that never goes away.
  engine::Log::Write("Screen \"" + level + "\" is not available; returning to the main menu");
  engine.LoadScene("MainMenuScene");
}
