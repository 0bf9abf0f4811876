/*
 * Describes the Festival game purely as data: the constructor hands its base the dice rules, the
 * player and dialog settings, and the layout field names and states of each card.
 */
#include "games/festival_game_scene_script.h"

using S = FestivalGameState;

// The order of faces is the rule of the die: face 1 brings Double and face 5 Truth. That Truth
// card binds its clip from "MysteryClip" and reports Mystery_IN, Displaying_Mystery and
// Mystery_OUT in turn, so each triple must stay in the order coming, on display, leaving.
FestivalGameSceneScript::FestivalGameSceneScript()
    : ShotsOrJokersGame(
          {.game = Game::Festival,
           .idle = S::Idle,
           .rolling = S::DiceRolling,
           // Mission and Mystery are the Dare and Truth kinds.
           .faces = {Card::Double, Card::Battle, Card::Go, Card::Dare, Card::Truth, Card::Trouble}},
          {.maxPlayers = 8,
           .perRow = 4,
           .targetScale = 640.0f,
           .targetHeight = 4.0f,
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
          {.truthClipField = "MysteryClip",
           .dareClipField = "MissionClip",
           .truthTextureField = "mysteryTexture",
           .dareTextureField = "missionTexture",
           .truth = {S::Mystery_IN, S::Displaying_Mystery, S::Mystery_OUT},
           .dare = {S::Mission_IN, S::Displaying_Mission, S::Mission_OUT},
           .go = {S::Go_IN, S::Displaying_Go, S::Go_OUT},
           .battle = {S::Battle_IN, S::Displaying_Battle, S::Battle_OUT},
           .trouble = {S::Trouble_IN, S::Displaying_Trouble, S::Trouble_OUT},
           .double_ = {S::Double_IN, S::Displaying_Double, S::Double_OUT}}) {}
