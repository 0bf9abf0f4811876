#include "games/festival/register_festival.h"

#include <memory>

#include "engine/layout.h"
#include "games/festival/festival_game_scene_script.h"

void RegisterFestivalBehaviours() {
  engine::Layout::RegisterBehaviour("FestivalGameSceneScript",
                                    [] { return std::make_unique<FestivalGameSceneScript>(); });
}
