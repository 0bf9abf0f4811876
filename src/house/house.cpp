/*
 * Connects the house rules to the rest of the program. InstallHouseRules assigns the list hook and
 * the three card hooks, then applies the stored switches; RegisterHouseBehaviours gives the layout
 * loader a factory for each behaviour type, under the name passed with it.
 */
#include "house/house.h"

#include <memory>

#include "content/language_manager.h"
#include "engine/layout.h"
#include "games/card_hooks.h"
#include "house/card_decor.h"
#include "house/card_mixer.h"
#include "house/house_settings.h"
#include "house/my_cards_screen.h"
#include "house/player_names.h"
#include "house/settings_screen.h"
#include "house/text_field.h"

namespace house {
namespace {
template <typename T>
void Register(const char* type) {
  // The factory makes a new object at each call, so no two nodes share a behaviour.
  engine::Layout::RegisterBehaviour(type, [] { return std::make_unique<T>(); });
}
}  // namespace

void InstallHouseRules() {
  LanguageManager::SetListHook(MixOwnCards);
  auto& hooks = CardHooks::Get();
  hooks.cardText = PlayerNames::NameThePlayer;
  hooks.cardMoment = OnCardMoment;
  hooks.playersSet = PlayerNames::PlayersSet;
  HouseSettings::Apply();
}

void RegisterHouseBehaviours() {
  Register<TextField>("TextField");
  Register<HouseSettingsScreen>("HouseSettingsScreen");
  Register<MyCardsScreen>("MyCardsScreen");
  Register<NamesDialog>("NamesDialog");
  Register<CardTimer>("CardTimer");
  Register<HouseNotice>("HouseNotice");
}

}  // namespace house
