/*
 * Ties the Festival controller to the type name layouts use.
 */
#include "games/festival/festival_game_scene_script.h"
#include "games/register_games.h"

void RegisterFestivalBehaviours() {
  engine::RegisterBehaviourType<FestivalGameSceneScript>("FestivalGameSceneScript");
}
