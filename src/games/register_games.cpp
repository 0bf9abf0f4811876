/*
 * Registers the shared card side and widgets, then each game; a new game needs its call here.
 */
#include "games/register_games.h"

#include "games/card_side.h"
#include "games/group/group_widgets.h"

void RegisterGamesBehaviours() {
  RegisterCardSide();
  RegisterGroupWidgets();
  RegisterBeachBehaviours();
  RegisterHenBehaviours();
  RegisterFestivalBehaviours();
  RegisterPartyBehaviours();
}
