#pragma once
// The Festival game: Hen's rules for up to 8 players, with a Mission card in
// the place of Dare and a Mystery card in the place of Truth (inside, they
// keep the Dare and Truth kinds and lists).
#include "games/group_game_states.h"
#include "games/shots_or_jokers_game.h"

class FestivalGameSceneScript : public ShotsOrJokersGame<FestivalGameState> {
 public:
  FestivalGameSceneScript();

  void HideMission() { HideDare(); }
  void HideMystery() { HideTruth(); }
};
