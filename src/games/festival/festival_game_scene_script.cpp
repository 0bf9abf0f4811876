#include "games/festival/festival_game_scene_script.h"

using S = FestivalGameState;

// Mission and Mystery are the Dare and Truth kinds under their own names.
FestivalGameSceneScript::FestivalGameSceneScript()
    : ShotsOrJokersGame(
          {.game = Game::Festival,
           .faces = {Card::Double, Card::Battle, Card::Go, Card::Dare, Card::Truth, Card::Trouble},
           .maxPlayers = 8,
           .perRow = 4,
           .targetHeight = 4.0f,
           .truthClipField = "MysteryClip",
           .dareClipField = "MissionClip",
           .truthTextureField = "mysteryTexture",
           .dareTextureField = "missionTexture",
           .truth = {S::Mystery_IN, S::Displaying_Mystery, S::Mystery_OUT},
           .dare = {S::Mission_IN, S::Displaying_Mission, S::Mission_OUT}}) {}
