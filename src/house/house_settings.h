#pragma once
// The house rules' switches, kept in the settings file (engine::Settings) so
// they survive a restart. Every switch is off by default: built-in cards only,
// no timer, no names, the written look. A value the file holds that is not
// one of a switch's values is logged once and read as the default.
//
//   house-cards-<game>   "built-in" | "mixed" | "own"
//   house-timer-<game>   "0" | "30" | "60" | "90"   (seconds on Dare, Mission, Battle)
//   house-names          "off" | "on"               (name the players in the group games)
//   house-easy-read      "off" | "on"               (larger text, high contrast, reduced motion)
#include <array>
#include <string>

#include "core/enums.h"
#include "core/games_table.h"

namespace house {

enum class CardSource { BuiltIn, Mixed, Own };

inline constexpr std::array<int, 4> kTimerChoices = {0, 30, 60, 90};
// The games in the order the menus show them.
inline constexpr auto kGames = MenuOrder();

// The setters return false when the change could not be saved: then it is
// not made, and the stored value stays.
class HouseSettings {
 public:
  static CardSource Cards(Game g);
  static bool SetCards(Game g, CardSource s);
  static int TimerSeconds(Game g);
  static bool SetTimerSeconds(Game g, int seconds);
  static bool NamePlayers();
  static bool SetNamePlayers(bool on);
  static bool EasyRead();
  static bool SetEasyRead(bool on);

  // The next value of a switch, as a tap on its button cycles it.
  static CardSource Next(CardSource s);
  static int NextTimer(int seconds);

  static std::string CardsKey(Game g);
  static std::string TimerKey(Game g);
  static constexpr const char* kNamesKey = "house-names";
  static constexpr const char* kEasyReadKey = "house-easy-read";

  // Puts what the switches mean into effect process-wide (reduced motion);
  // at start-up and after every change.
  static void Apply();
  // Forget which bad values were logged (tests).
  static void Reset();
};

}  // namespace house
