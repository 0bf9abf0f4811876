/*
 * Ties type names to factories, so that a layout can create the behaviour it names.
 */
#include "games/register_games.h"

#include <memory>

#include "engine/layout.h"
#include "games/beach_game_scene_script.h"
#include "games/festival_game_scene_script.h"
#include "games/group/group_widgets.h"
#include "games/hen_game_scene_script.h"
#include "games/party_game_scene_script.h"

namespace {
// The name is passed separately from T, so the two have to be kept in step by hand. The factory
// makes a new object on each call.
template <typename T>
void Register(const char* type) {
  engine::Layout::RegisterBehaviour(type, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegisterGamesBehaviours() {
  RegisterGroupWidgets();
  Register<BeachGameSceneScript>("BeachGameSceneScript");
  Register<HenGameSceneScript>("HenGameSceneScript");
  Register<FestivalGameSceneScript>("FestivalGameSceneScript");
  Register<PartyGameSceneScript>("PartyGameSceneScript");
}
