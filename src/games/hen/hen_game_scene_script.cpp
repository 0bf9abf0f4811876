#include "games/hen/hen_game_scene_script.h"

using S = HenGameState;

HenGameSceneScript::HenGameSceneScript()
    : ShotsOrJokersGame(
          {.game = Game::Hen,
           .faces = {Card::Double, Card::Truth, Card::Go, Card::Dare, Card::Battle, Card::Trouble},
           .maxPlayers = 6,
           .perRow = 3,
           .targetHeight = 2.0f,
           .truthClipField = "TruthClip",
           .dareClipField = "DareClip",
           .truthTextureField = "truthTexture",
           .dareTextureField = "dareTexture",
           .truth = {S::Truth_IN, S::Displaying_Truth, S::Truth_OUT},
           .dare = {S::Dare_IN, S::Displaying_Dare, S::Dare_OUT}}) {}
