#pragma once
// The shared enumerations. Their numbers are fixed: they are compared, stored
// and used to index per-game tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game being played; the card-text store is keyed by it.
enum class Game : int32_t { Classic = 0, Beach = 1, Hen = 2, Party = 3, Festival = 4 };

// The game kind chosen in the menus (note: Party and Hen swap places, and None
// stands for no game). Converted from Game by name, never by number.
enum class GameType : int32_t {
  Classic = 0,
  Beach = 1,
  Party = 2,
  Hen = 3,
  None = 4,
  Festival = 5
};

enum class GameVersion : int32_t { None = 0, Dirty = 1, Noble = 2 };

enum class Language : int32_t { en = 0, nl = 1 };

enum class Card : int32_t {
  Truth = 0,
  Dare = 1,
  Go = 2,
  Shot = 3,
  Snitch = 4,
  Battle = 5,
  Trouble = 6,
  Mission = 7,
  Mystery = 8,
  Double = 9
};

enum class GameMode : int32_t { Shots = 0, Jokers = 1 };

enum class Rotate : int32_t { CW = 0, CCW = 1 };

std::string_view GameName(Game g);   // "Classic", "Beach", ...
std::string GameFolderName(Game g);  // "classic", "beach", ...
std::optional<Game> ParseGame(std::string_view name);
std::string_view GameTypeName(GameType t);
std::optional<GameType> ParseGameType(std::string_view name);
// Beach -> GameType::Beach, Party -> GameType::Party (value 2, not 3): by name.
GameType ToGameType(Game g);
std::string_view VersionPath(GameVersion v);  // "", "/dirty", "/noble"
std::string_view LanguageName(Language l);    // "en", "nl"
std::optional<Language> ParseLanguage(std::string_view name);
std::string_view GameModeName(GameMode m);  // "Shots", "Jokers"
std::optional<GameMode> ParseGameMode(std::string_view name);
std::string_view CardName(Card c);
