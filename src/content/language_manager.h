#pragma once
// The card-text store: the lists of the game being played, in the active
// language and content version, handed out one text at a time at random, and
// the "other" list of interface texts that screens look up by number.
//
// One instance for the whole run (GetInstance), never destroyed, so what has
// been drawn survives from one screen to the next. A file the content updater
// downloaded into the data folder wins over the built-in file of the same
// list. Every start begins with English, the Classic game and no version.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"

class LanguageManager {
 public:
  // A list as read from a card file: the raw text of each entry, escapes not
  // yet decoded (they are decoded once per handed-out text); an entry that is
  // not a string is kept as nothing.
  using CardList = std::vector<std::optional<std::string>>;

  // What a list is being read for, given to the list hook.
  struct ListContext {
    Game game;
    GameVersion version;
    Language language;
    std::string_view key;  // "truth", "dare", "go" or "battle"
  };
  // Called with each card list right after it is read (by a Load or by the
  // reload of an emptied list), before anything is drawn from it: it may add
  // entries or replace the list (the house rules' own cards). The "other"
  // list is never given to it. Unset, lists are what their files hold.
  using ListHook = std::function<void(const ListContext& context, CardList& list)>;
  static void SetListHook(ListHook hook) { listHook = std::move(hook); }

  static LanguageManager& GetInstance();
  // Back to what a new run starts with (English, Classic, no version, freshly
  // loaded lists and a generator newly seeded from the shared source); tests
  // begin with it. Nothing happens when the store was never made.
  static void ResetForTests();

  Language GetActiveLanguage() const { return activeLanguage; }
  Game GetGame() const { return game; }
  GameVersion GetGameVersion() const { return gameVersion; }

  // Makes target the active language and reloads all five lists for the
  // current game and version. False (with a log line) when a built-in truth,
  // dare, go or other list is missing: loading stops at that list, and the
  // lists handled before it have already been replaced.
  bool switchLanguage(Language target);
  // A different game reloads the lists of the active language; the same game
  // keeps the lists and what was drawn from them.
  void SwitchGame(Game target);
  // Always reloads, also for the version already set.
  void SetGameVersion(GameVersion newVersion);
  // en -> nl -> en; reloads and returns the new active language.
  Language nextLanguage();

  // One text at random, removed from its list (the list reloads when it runs
  // empty). The empty string when nothing can be drawn; never throws.
  std::string GetRandomTruthString();
  std::string GetRandomDareString();
  std::string GetRandomGoString();
  std::string GetRandomBattleString();
  std::string GetRandomMissionString() { return GetRandomDareString(); }
  std::string GetRandomMysteryString() { return GetRandomTruthString(); }

  // The decoded text of entry index of the "other" list, not removed; the empty
  // string when there is no such entry or it can not be decoded.
  std::string GetOtherString(int32_t index) const;

  // The list under key ("truth", "dare", "go", "battle", "other"); tests and
  // tools look at what is loaded and left.
  const CardList& List(std::string_view key) const;

 private:
  LanguageManager();
  LanguageManager(const LanguageManager&) = delete;
  LanguageManager& operator=(const LanguageManager&) = delete;

  void Begin();
  std::string Draw(const std::string& key);
  bool ReloadEmptied(const std::string& key);

  void AfterRead(const std::string& key, GameVersion version, CardList& list) const;

  static LanguageManager* theInstance;  // created on first use, never destroyed
  static inline ListHook listHook;
  Language activeLanguage = Language::en;
  std::map<std::string, CardList, std::less<>> strings;
  Game game = Game::Classic;
  std::mt19937 random;
  GameVersion gameVersion = GameVersion::None;
};
