#pragma once
// Where the next loading screen goes. Every menu choice and back button takes
// the same two steps: name the destination here, then load a loading screen,
// which loads the destination as soon as it starts.
#include <string>
#include <string_view>

#include "core/enums.h"

class LoadingManager {
 public:
  static inline std::string levelToLoad;                // empty until the first choice
  static inline GameType gameType = GameType::Classic;  // kind of the last navigation
};

// The loading screen for a game kind ("BeachLoadingScene", "LoadingScene" for
// None); empty for a value outside the table.
std::string_view LoadingSceneFor(GameType t);

// Names the destination and requests the loading screen.
void LoadThrough(std::string_view loadingScene, std::string_view destination);
