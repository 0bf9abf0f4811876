/*
 * Calls one reset each for the player names, the notices and the settings.
 */
#include "house/process_state.h"

#include "house/card_mixer.h"
#include "house/house_settings.h"
#include "house/player_names.h"

namespace house {

void ResetProcessState() {
  PlayerNames::Reset();
  ResetNotices();
  HouseSettings::Reset();
}

}  // namespace house
