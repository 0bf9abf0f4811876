#pragma once
// The Party game: one to eight players, always with jokers. Mystery, Mission,
// Go and Battle are text cards; Trouble and Double are the joker panels, and
// the win-a-joker panel offers a Mission, a Mystery or a Trouble instead,
// which the next player plays. The Battle card sounds like a Mission and
// always takes its full time.
#include "games/group_game_states.h"
#include "games/shots_or_jokers_game.h"

class PartyGameSceneScript : public ShotsOrJokersGame<PartyGameState> {
 public:
  PartyGameSceneScript();

  // Party's names for the shared fields.
  engine::Node *&mysteryCard = truthCard, *&missionCard = dareCard;
  engine::Button *&mysteryButton = truthButton, *&missionButton = dareButton;

  void ShowMystery(float delay) { ShowTruth(delay); }
  void ShowMission(float delay) { ShowDare(delay); }
  void HideMystery() { HideTruth(); }
  void HideMission() { HideDare(); }
};
