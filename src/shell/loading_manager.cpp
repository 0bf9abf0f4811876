#include "shell/loading_manager.h"

#include "core/games_table.h"
#include "engine/engine.h"

std::string_view LoadingSceneFor(GameType t) {
  for (const GameTraits& g : kGamesTable)
    if (ToGameType(g.game) == t) return g.loadingScene;
  // No game goes through the plain loading screen; a kind of no game at all
  // has none.
  return t == GameType::None ? "LoadingScene" : std::string_view();
}

void LoadThrough(std::string_view loadingScene, std::string_view destination) {
  LoadingManager::levelToLoad = std::string(destination);
  engine::Engine::Get().LoadScene(loadingScene);
}
