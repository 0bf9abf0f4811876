#include "games/festival/festival_game_scene_script.h"

using S = FestivalGameState;

// Mission and Mystery are the Dare and Truth kinds under their own names.
FestivalGameSceneScript::FestivalGameSceneScript()
    : ShotsOrJokersGame(
          {.game = Game::Festival,
           .faces = {Card::Double, Card::Battle, Card::Go, Card::Dare, Card::Truth, Card::Trouble},
           .cardDie = {Card::Dare, Card::Go, Card::Trouble, Card::Double, Card::Truth,
                       Card::Battle},
           .perRow = 4,
           .targetHeight = 4.0f,
           .names = {.truthClip = "MysteryClip",
                     .dareClip = "MissionClip",
                     .truthTexture = "mysteryTexture",
                     .dareTexture = "missionTexture",
                     .doublePictures = "MysteryMissionCard"},
           .truthStates = PG_CARD_STATES(S, Mystery),
           .dareStates = PG_CARD_STATES(S, Mission)}) {}
