/*
 * Picks the loading screen for a game kind and starts a navigation by storing the destination
 * before requesting that screen, whose controller reads it on start.
 */
#include "shell/loading_manager.h"

#include "engine/engine.h"

std::string_view LoadingSceneFor(GameType t) {
  switch (t) {
    case GameType::Classic:
      return "ClassicLoadingScene";
    case GameType::Beach:
      return "BeachLoadingScene";
    case GameType::Party:
      return "PartyLoadingScene";
    case GameType::Hen:
      return "HenLoadingScene";
    case GameType::None:
      return "LoadingScene";
    case GameType::Festival:
      return "FestivalLoadingScene";
  }
  // Reached when t holds a value that matches no case above.
  return {};
}

void LoadThrough(std::string_view loadingScene, std::string_view destination) {
  LoadingManager::levelToLoad = std::string(destination);
  engine::Engine::Get().LoadScene(loadingScene);
}
