#include "games/register_games.h"

#include "games/beach/register_beach.h"
#include "games/festival/register_festival.h"
#include "games/group/group_widgets.h"
#include "games/hen/register_hen.h"
#include "games/party/register_party.h"

void RegisterGamesBehaviours() {
  RegisterGroupWidgets();
  RegisterBeachBehaviours();
  RegisterHenBehaviours();
  RegisterFestivalBehaviours();
  RegisterPartyBehaviours();
}
