#pragma once
// The one table of the five games, in the order the menus, the carousel and
// the house rules' settings show them. The menus, help, house rules, card
// store and scene table read what differs between games from here, so a new
// game is a row (plus its layout and art), not an edit in every subsystem.
#include <array>

#include "core/enums.h"

// How a game hands out its penalties: a Shot card, jokers only, or a choice
// at the start that also picks the content version (shots: Dirty, jokers:
// Noble).
enum class PlayModes { ShotsOnly, JokersOnly, ShotsOrJokers };

struct GameTraits {
  Game game;
  const char* gameScene;       // "BeachGameScreen"
  const char* layout;          // "layouts/beach.json"
  const char* loadingScene;    // "BeachLoadingScene"
  const char* loadingPicture;  // its tile on the loading screen, in "screens"
  const char* menuButton;      // its button on the main menu
  const char* carouselButton;  // its tile's button in the games carousel
  PlayModes modes;
  int maxPlayers;          // the roster's size; 0: no roster (whoever holds the device plays)
  bool mysteryAndMission;  // its truth and dare lists hold Mystery and Mission cards
  bool battle;             // it has a Battle list

  // Only a game with a choice of modes keeps a content version.
  bool HasVersions() const { return modes == PlayModes::ShotsOrJokers; }
  bool OffersJokers() const { return modes != PlayModes::ShotsOnly; }
};

inline constexpr std::array<GameTraits, 5> kGamesTable = {{
    {Game::Classic, "ClassicGameScreen", "layouts/classic.json", "ClassicLoadingScene",
     "loading_classic", "ClassicButton", "classicGameButton", PlayModes::ShotsOnly, 0, false,
     false},
    {Game::Festival, "FestivalGameScreen", "layouts/festival.json", "FestivalLoadingScene",
     "loading_festival", "FestivalButton", "festivalGameButton", PlayModes::ShotsOrJokers, 8, true,
     true},
    {Game::Beach, "BeachGameScreen", "layouts/beach.json", "BeachLoadingScene", "loading_beach",
     "BeachButton", "beachGameButton", PlayModes::ShotsOnly, 0, false, true},
    {Game::Hen, "HenGameScreen", "layouts/hen.json", "HenLoadingScene", "loading_hen", "HenButton",
     "henGameButton", PlayModes::ShotsOrJokers, 6, false, true},
    {Game::Party, "PartyGameScreen", "layouts/party.json", "PartyLoadingScene", "loading_party",
     "PartyAndJoyButton", "partyGameButton", PlayModes::JokersOnly, 8, true, true},
}};

// The games in menu order.
constexpr std::array<Game, kGamesTable.size()> MenuOrder() {
  std::array<Game, kGamesTable.size()> out{};
  for (size_t i = 0; i < kGamesTable.size(); ++i) out[i] = kGamesTable[i].game;
  return out;
}

// The row of a game (every Game has one).
const GameTraits& TraitsOf(Game g);
// The position of a game in kGamesTable (the carousel's index).
int32_t MenuIndexOf(Game g);
