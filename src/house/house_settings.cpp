/*
 * Reads and writes the house rules' switches as strings in engine::Settings. Getters go through
 * Read, which lets only listed values pass, and supply the default themselves. Setters go through
 * Store, which saves at once, restores the old value on failure and then calls Apply. No switch is
 * cached here; the only state kept is which keys have had a bad value logged.
 */
#include "house/house_settings.h"

#include <algorithm>
#include <set>

#include "engine/log.h"
#include "engine/storage.h"
#include "engine/tween.h"

namespace house {
namespace {
// Remembers keys, not values: a second bad value under the same key is not logged until Reset.
std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

// The stored value of key if it is one of allowed, else nothing (logged once).
std::optional<std::string> Read(const std::string& key,
                                std::initializer_list<const char*> allowed) {
  auto v = engine::Settings::Get(key);
  if (!v) return std::nullopt;
  for (const char* a : allowed)
    if (*v == a) return v;
  if (Logged().insert(key).second)
    engine::Log::Write("Setting " + key + " '" + *v +
                       "' is not one of its values; using the default");
  return std::nullopt;
}

// A change that can not be saved is not made: the stored value stays in
// force (and on the screen), so nothing looks changed that a restart undoes.
bool Store(const std::string& key, std::string value) {
  // Taken before Set overwrites it. An absent key is put back by removing it, not by writing a
  // default.
  const auto before = engine::Settings::Get(key);
  engine::Settings::Set(key, std::move(value));
  const bool saved = engine::Settings::Flush();
  if (!saved) {
    engine::Log::Write("The house rules' setting " + key + " is not saved; it stays as it was");
    if (before)
      engine::Settings::Set(key, *before);
    else
      engine::Settings::Remove(key);
  }
  HouseSettings::Apply();
  return saved;
}
}  // namespace

std::string HouseSettings::CardsKey(Game g) {
  return "house-cards-" + GameFolderName(g);
}

std::string HouseSettings::TimerKey(Game g) {
  return "house-timer-" + GameFolderName(g);
}

CardSource HouseSettings::Cards(Game g) {
  auto v = Read(CardsKey(g), {"built-in", "mixed", "own"});
  if (!v || *v == "built-in") return CardSource::BuiltIn;
  return *v == "mixed" ? CardSource::Mixed : CardSource::Own;
}

bool HouseSettings::SetCards(Game g, CardSource s) {
  return Store(CardsKey(g), s == CardSource::BuiltIn ? "built-in"
                            : s == CardSource::Mixed ? "mixed"
                                                     : "own");
}

int HouseSettings::TimerSeconds(Game g) {
  auto v = Read(TimerKey(g), {"0", "30", "60", "90"});
  // stoi can not throw here, because Read passes only the four listed numbers.
  return v ? std::stoi(*v) : 0;
}

bool HouseSettings::SetTimerSeconds(Game g, int seconds) {
  // Any other number, such as 45, is stored as 0, so Read never meets a value it would reject.
  if (std::find(kTimerChoices.begin(), kTimerChoices.end(), seconds) == kTimerChoices.end())
    seconds = 0;
  return Store(TimerKey(g), std::to_string(seconds));
}

bool HouseSettings::NamePlayers() {
  return Read(kNamesKey, {"off", "on"}).value_or("off") == "on";
}

bool HouseSettings::SetNamePlayers(bool on) {
  return Store(kNamesKey, on ? "on" : "off");
}

bool HouseSettings::EasyRead() {
  return Read(kEasyReadKey, {"off", "on"}).value_or("off") == "on";
}

bool HouseSettings::SetEasyRead(bool on) {
  return Store(kEasyReadKey, on ? "on" : "off");
}

CardSource HouseSettings::Next(CardSource s) {
  return s == CardSource::BuiltIn ? CardSource::Mixed
         : s == CardSource::Mixed ? CardSource::Own
                                  : CardSource::BuiltIn;
}

int HouseSettings::NextTimer(int seconds) {
  auto it = std::find(kTimerChoices.begin(), kTimerChoices.end(), seconds);
  // The increment runs only when the value was found: 30 gives 60, 90 reaches the end and wraps to
  // 0, and an unlisted 45 gives 0 too.
  if (it == kTimerChoices.end() || ++it == kTimerChoices.end()) return kTimerChoices.front();
  return *it;
}

void HouseSettings::Apply() {
  engine::TweenRunner::reducedMotion = EasyRead();
}

void HouseSettings::Reset() {
  Logged().clear();
}

}  // namespace house
