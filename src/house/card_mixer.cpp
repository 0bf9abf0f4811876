/*
 * Decides what a list holds when it is read for play and keeps track of the notice owed when own
 * cards are wanted but none exist. MixOwnCards leaves the list alone, appends to it or replaces
 * it; when it has to fall back it records the list as owed, and TakeNotice later moves that record
 * to told. Both sets live in N() for the whole run.
 */
#include "house/card_mixer.h"

#include <set>
#include <tuple>

#include "engine/log.h"
#include "house/house_settings.h"
#include "house/own_cards.h"
#include "house/texts.h"

namespace house {
namespace {
using Key = std::tuple<Game, std::string, Language>;
struct Notices {
  std::set<Key> owed, told;
};
Notices& N() {
  static Notices n;
  return n;
}
}  // namespace

void MixOwnCards(const LanguageManager::ListContext& c, LanguageManager::CardList& list) {
  const CardSource source = HouseSettings::Cards(c.game);
  if (source == CardSource::BuiltIn) return;
  auto own = OwnCards::Entries(c.game, c.key, c.language);
  if (source == CardSource::Mixed) {
    for (auto& e : own) list.push_back(std::move(e));
    return;
  }
  if (own.empty()) {
    Key key{c.game, std::string(c.key), c.language};
    // A list already told is not owed again, and a second insert of the same key fails, so reloads
    // do not repeat the log line.
    if (!N().told.count(key) && N().owed.insert(key).second)
      engine::Log::Write("No own " + std::string(c.key) + " cards for " + GameFolderName(c.game) +
                         " in " + std::string(LanguageName(c.language)) +
                         "; playing the built-in ones");
    return;
  }
  list = std::move(own);
}

std::string TakeNotice(Game g, std::string_view key, Language l) {
  Key k{g, std::string(key), l};
  if (!N().owed.erase(k)) return {};
  N().told.insert(k);
  return Fill(Say(kNoOwnOfKind), KindWord(CardOfList(g, key)));
}

void ReloadCardLists() {
  auto& lm = LanguageManager::GetInstance();
  lm.switchLanguage(lm.GetActiveLanguage());
}

void ResetNotices() {
  N() = {};
}

}  // namespace house
