/*
 * Ties each Classic controller class to the string a layout must use for it.
 */
#include "classic/register_classic.h"

#include "classic/classic_game_scene_script.h"
#include "classic/wheel.h"
#include "engine/layout.h"

void RegisterClassicBehaviours() {
  engine::RegisterBehaviourType<ClassicGameSceneScript>("ClassicGameSceneScript");
  engine::RegisterBehaviourType<Wheel>("Wheel");
}
