/*
 * Ties the layout type name "HenGameSceneScript" to its class; both spellings must match.
 */
#include "games/hen/hen_game_scene_script.h"
#include "games/register_games.h"

void RegisterHenBehaviours() {
  engine::RegisterBehaviourType<HenGameSceneScript>("HenGameSceneScript");
}
