#include "games/beach/register_beach.h"

#include <memory>

#include "engine/layout.h"
#include "games/beach/beach_game_scene_script.h"

void RegisterBeachBehaviours() {
  engine::Layout::RegisterBehaviour("BeachGameSceneScript",
                                    [] { return std::make_unique<BeachGameSceneScript>(); });
}
