/*
 * Turns the enumerations into names and back. The table-driven ones use a name's position as the
 * enum's number, so a table must keep its enum's order. A name that matches nothing, letter case
 * included, parses to nullopt.
 */
#include "core/enums.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<std::string_view, 5> kGames = {"Classic", "Beach", "Hen", "Party", "Festival"};
// Party is 2 and Hen is 3 here, the reverse of kGames, so a number from one table must not index
// the other.
constexpr std::array<std::string_view, 6> kGameTypes = {"Classic", "Beach", "Party",
                                                        "Hen",     "None",  "Festival"};
constexpr std::array<std::string_view, 10> kCards = {
    "Truth", "Dare", "Go", "Shot", "Snitch", "Battle", "Trouble", "Mission", "Mystery", "Double"};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t v) {
  // An enum cast from a plain number can hold any value: 5 in kGames, which has five names, gives
  // an empty view instead of a read past the end.
  return v >= 0 && size_t(v) < N ? names[size_t(v)] : std::string_view{};
}
template <size_t N>
std::optional<int32_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view n) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == n) return int32_t(i);
  return std::nullopt;
}
}  // namespace

std::string_view GameName(Game g) {
  return NameAt(kGames, int32_t(g));
}

std::string GameFolderName(Game g) {
  std::string s(GameName(g));
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::optional<Game> ParseGame(std::string_view name) {
  if (auto i = IndexOf(kGames, name)) return Game(*i);
  return std::nullopt;
}

std::string_view GameTypeName(GameType t) {
  return NameAt(kGameTypes, int32_t(t));
}

std::optional<GameType> ParseGameType(std::string_view name) {
  if (auto i = IndexOf(kGameTypes, name)) return GameType(*i);
  return std::nullopt;
}

GameType ToGameType(Game g) {
  // Hen is 2 as a Game; its name is found at index 3 of kGameTypes, which gives GameType::Hen. A
  // Game out of range has an empty name and becomes None.
  return ParseGameType(GameName(g)).value_or(GameType::None);
}

std::string_view VersionPath(GameVersion v) {
  switch (v) {
    case GameVersion::Dirty:
      return "/dirty";
    case GameVersion::Noble:
      return "/noble";
    default:
      return "";
  }
}

std::string_view LanguageName(Language l) {
  return l == Language::nl ? "nl" : l == Language::en ? "en" : "";
}

std::optional<Language> ParseLanguage(std::string_view name) {
  if (name == "en") return Language::en;
  if (name == "nl") return Language::nl;
  return std::nullopt;
}

std::string_view GameModeName(GameMode m) {
  return m == GameMode::Jokers ? "Jokers" : "Shots";
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
  if (name == "Shots") return GameMode::Shots;
  if (name == "Jokers") return GameMode::Jokers;
  return std::nullopt;
}

std::string_view CardName(Card c) {
  return NameAt(kCards, int32_t(c));
}
