#include "games/party/register_party.h"

#include <memory>

#include "engine/layout.h"
#include "games/party/party_game_scene_script.h"

void RegisterPartyBehaviours() {
  engine::Layout::RegisterBehaviour("PartyGameSceneScript",
                                    [] { return std::make_unique<PartyGameSceneScript>(); });
}
