/*
 * Supplies the Party game's table to the shared rules and adds no logic. Mystery takes the place
 * of Truth and Mission that of Dare, so the names and states given here steer the base's truth and
 * dare members to Party's own layout fields.
 */
#include "games/party/party_game_scene_script.h"

using S = PartyGameState;

// The choices follow the base's order of truth, dare and trouble button; swapping two would make a
// button bring the wrong card. A throw of 4 reads faces[3], a Mission.
PartyGameSceneScript::PartyGameSceneScript()
    : ShotsOrJokersGame({.game = Game::Party,
                         .faces = {Card::Double, Card::Battle, Card::Go, Card::Mission,
                                   Card::Mystery, Card::Trouble},
                         .cardDie = {Card::Mystery, Card::Go, Card::Trouble, Card::Double,
                                     Card::Mission, Card::Battle},
                         .truthKind = Card::Mystery,
                         .dareKind = Card::Mission,
                         .perRow = 4,
                         .targetScale = 600.0f,
                         .targetHeight = -1.0f,
                         .containerAt = {0.0f, 0.0f, -1.0f},
                         .battleHurry = false,
                         .battleSoundsLikeDare = true,
                         .names = {.truthCard = "mysteryCard",
                                   .dareCard = "missionCard",
                                   .truthClip = "MysteryClip",
                                   .dareClip = "MissionClip",
                                   .truthTexture = "mysteryTexture",
                                   .dareTexture = "missionTexture",
                                   .choices = {"mysteryButton", "missionButton", "troubleButton"}},
                         .truthStates = PG_CARD_STATES(S, Mystery),
                         .dareStates = PG_CARD_STATES(S, Mission)}) {}
