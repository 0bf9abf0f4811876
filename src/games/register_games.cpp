#include "games/register_games.h"

#include "games/group/group_widgets.h"

void RegisterGamesBehaviours() {
  RegisterGroupWidgets();
  RegisterBeachBehaviours();
  RegisterHenBehaviours();
  RegisterFestivalBehaviours();
  RegisterPartyBehaviours();
}
