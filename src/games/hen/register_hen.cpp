#include "games/hen/register_hen.h"

#include <memory>

#include "engine/layout.h"
#include "games/hen/hen_game_scene_script.h"

void RegisterHenBehaviours() {
  engine::Layout::RegisterBehaviour("HenGameSceneScript",
                                    [] { return std::make_unique<HenGameSceneScript>(); });
}
