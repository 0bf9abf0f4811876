/*
 * Connects the house rules to the rest of the program, by placing their functions in the hooks of
 * the card store and the games and by registering their behaviour types by name.
 */
#include "house/house.h"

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
void InstallHouseRules() {
  LanguageManager::SetListHook(MixOwnCards);
  auto& hooks = CardHooks::Get();
  hooks.cardText = PlayerNames::NameThePlayer;
  hooks.cardMoment = OnCardMoment;
  hooks.playersSet = PlayerNames::PlayersSet;
  hooks.playerName = PlayerNames::Typed;
  // Reads the stored easy-to-read switch, so the settings have to be available before this
  // function is called.
  HouseSettings::Apply();
}

void RegisterHouseBehaviours() {
  engine::RegisterBehaviourType<TextField>("TextField");
  engine::RegisterBehaviourType<HouseSettingsScreen>("HouseSettingsScreen");
  engine::RegisterBehaviourType<MyCardsScreen>("MyCardsScreen");
  engine::RegisterBehaviourType<NamesDialog>("NamesDialog");
  engine::RegisterBehaviourType<CardTimer>("CardTimer");
  engine::RegisterBehaviourType<HouseNotice>("HouseNotice");
}

}  // namespace house
