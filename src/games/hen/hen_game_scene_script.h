#pragma once
// The Hen night game: up to 6 players, shots or jokers, Truth, Dare, Go,
// Battle, Trouble and Double.
#include "games/group_game_states.h"
#include "games/shots_or_jokers_game.h"

class HenGameSceneScript : public ShotsOrJokersGame<HenGameState> {
 public:
  HenGameSceneScript();
};
