/*
 * Ties the layout type name "PartyGameSceneScript" to its class; both spellings must match.
 */
#include "games/party/party_game_scene_script.h"
#include "games/register_games.h"

void RegisterPartyBehaviours() {
  engine::RegisterBehaviourType<PartyGameSceneScript>("PartyGameSceneScript");
}
