/*
 * Registers the Beach controller class under a string equal to its class name.
 */
#include "games/beach/beach_game_scene_script.h"
#include "games/register_games.h"

void RegisterBeachBehaviours() {
  engine::RegisterBehaviourType<BeachGameSceneScript>("BeachGameSceneScript");
}
