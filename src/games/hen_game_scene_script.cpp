/*
 * Describes the Hen night game purely as data, with no logic beyond the constructor. Three tables
 * go to the base: the game with its idle and rolling states and die faces, the values of the group
 * layer, and the card tables with their layout field names and states. The base does the playing
 * from these values.
 */
#include "games/hen_game_scene_script.h"

using S = HenGameState;

// Each state triple is ordered coming in, on display, going out. The designated fields must also
// keep the order in which the base declares them, or this does not compile.
HenGameSceneScript::HenGameSceneScript()
    : ShotsOrJokersGame(
          {.game = Game::Hen,
           .idle = S::Idle,
           .rolling = S::DiceRolling,
           .faces = {Card::Double, Card::Truth, Card::Go, Card::Dare, Card::Battle, Card::Trouble}},
          {.maxPlayers = 6,
           .perRow = 3,
           .targetScale = 640.0f,
           .targetHeight = 2.0f,
           .containerAt = {0.0f, 0.0f, 0.0f},
           .modeDialog = true,
           .payAJokerAtOpen = false,
           .highlightAnyMode = false,
           .jokerOrShots = S::JokerOrShots,
           .numberOfPlayers = S::NumberOfPlayers,
           .chooseCharacter = S::ChooseCharacter,
           .chooseLosingPlayer = S::ChooseLosingPlayer,
           .chooseLosingGroup = S::ChooseLosingGroup,
           .payable = {Card::Truth, Card::Dare}},
          {.truthClipField = "TruthClip",
           .dareClipField = "DareClip",
           .truthTextureField = "truthTexture",
           .dareTextureField = "dareTexture",
           .truth = {S::Truth_IN, S::Displaying_Truth, S::Truth_OUT},
           .dare = {S::Dare_IN, S::Displaying_Dare, S::Dare_OUT},
           .go = {S::Go_IN, S::Displaying_Go, S::Go_OUT},
           .battle = {S::Battle_IN, S::Displaying_Battle, S::Battle_OUT},
           .trouble = {S::Trouble_IN, S::Displaying_Trouble, S::Trouble_OUT},
           .double_ = {S::Double_IN, S::Displaying_Double, S::Double_OUT}}) {}
