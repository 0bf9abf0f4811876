/*
 * Ties two type names used in layouts to factories, each call of which makes a new, separately
 * owned controller.
 */
#include "classic/register_classic.h"

#include <memory>

#include "classic/classic_game_scene_script.h"
#include "classic/wheel.h"
#include "engine/layout.h"

void RegisterClassicBehaviours() {
  engine::Layout::RegisterBehaviour("ClassicGameSceneScript",
                                    [] { return std::make_unique<ClassicGameSceneScript>(); });
  engine::Layout::RegisterBehaviour("Wheel", [] { return std::make_unique<Wheel>(); });
}
