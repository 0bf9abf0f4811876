#include "content/language_manager.h"

#include <array>

#include "content/card_file.h"
#include "content/escapes.h"
#include "core/games_table.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"

namespace {

constexpr std::array<const char*, 5> kKeys = {"truth", "dare", "go", "battle", "other"};

// Where one list comes from: a file in the data folder (relative path) that
// wins over a built-in resource (path without extension).
struct ListSource {
  std::string downloaded;
  std::string builtIn;
};

ListSource KindSource(const std::string& key, Game game, GameVersion version, Language lang) {
  std::string folder = GameFolderName(game) + std::string(VersionPath(version));
  std::string file = key + "/" + key + "-" + std::string(LanguageName(lang));
  return {folder + "/" + file + ".txt", "language_files/" + folder + "/" + file};
}

ListSource OtherSource(Game game, GameVersion version, Language lang) {
  std::string l(LanguageName(lang));
  return {"other-" + l + ".txt", "language_files/" + GameFolderName(game) +
                                     std::string(VersionPath(version)) + "/other/other-" + l};
}

enum class Loaded { List, Unreadable, Missing };

// Reads one list: the downloaded file if there is one and it reads as a card
// list, else the built-in resource. A downloaded file that does not read falls
// back to the built-in copy, so a bad download never empties a list that ships
// with the game.
Loaded ReadList(const ListSource& src, LanguageManager::CardList& out) {
  auto path = engine::Storage::DataDir() / src.downloaded;
  if (engine::Storage::FileExists(path)) {
    if (auto bytes = engine::Storage::ReadFile(path)) {
      if (auto list = content::ReadCardList(*bytes, path.string())) {
        out = std::move(*list);
        return Loaded::List;
      }
    }
    engine::Log::Write("Using the built-in " + src.builtIn + " instead of " + path.string());
  }
  auto text = engine::Storage::ReadResourceText(src.builtIn);
  if (!text) return Loaded::Missing;
  auto list = content::ReadCardList(*text, src.builtIn);
  if (!list) return Loaded::Unreadable;
  out = std::move(*list);
  return Loaded::List;
}

}  // namespace

LanguageManager* LanguageManager::theInstance = nullptr;

LanguageManager& LanguageManager::GetInstance() {
  if (!theInstance) theInstance = new LanguageManager();
  return *theInstance;
}

LanguageManager::LanguageManager() {
  Begin();
}

void LanguageManager::ResetForTests() {
  if (theInstance) theInstance->Begin();
}

void LanguageManager::Begin() {
  activeLanguage = Language::en;
  game = Game::Classic;
  gameVersion = GameVersion::None;
  strings.clear();
  for (const char* key : kKeys) strings.emplace(key, CardList{});
  // Seeded from the one shared source, so --seed makes the draws repeatable.
  random = engine::Random::NewGenerator();
  switchLanguage(Language::en);
}

const LanguageManager::CardList& LanguageManager::List(std::string_view key) const {
  static const CardList kNone;
  auto it = strings.find(key);
  return it == strings.end() ? kNone : it->second;
}

bool LanguageManager::switchLanguage(Language target) {
  activeLanguage = target;
  if (!TraitsOf(game).HasVersions())
    gameVersion = GameVersion::None;  // only a game with a choice of modes keeps a version

  auto load = [&](const std::string& key, const ListSource& src) {
    CardList list;
    switch (ReadList(src, list)) {
      case Loaded::List:
        if (key != "other") AfterRead(key, gameVersion, list);
        strings[key] = std::move(list);
        return true;
      case Loaded::Unreadable:
        strings[key] = CardList{};  // nothing to draw until the next load
        if (key != "other") AfterRead(key, gameVersion, strings[key]);
        return true;
      case Loaded::Missing:
        engine::Log::Write("Card file " + src.builtIn + " is missing");
        return false;
    }
    return false;
  };
  for (const char* key : {"truth", "dare", "go"})
    if (!load(key, KindSource(key, game, gameVersion, activeLanguage))) return false;
  if (!load("other", OtherSource(game, gameVersion, activeLanguage))) return false;

  // Games without Battle cards have no battle file; the list keeps what it held.
  CardList battle;
  if (ReadList(KindSource("battle", game, gameVersion, activeLanguage), battle) == Loaded::List) {
    AfterRead("battle", gameVersion, battle);
    strings["battle"] = std::move(battle);
  }
  return true;
}

void LanguageManager::SwitchGame(Game target) {
  if (target == game) return;
  game = target;
  switchLanguage(activeLanguage);
}

void LanguageManager::SetGameVersion(GameVersion newVersion) {
  gameVersion = newVersion;
  switchLanguage(activeLanguage);
}

Language LanguageManager::nextLanguage() {
  switchLanguage(activeLanguage == Language::nl ? Language::en
                                                : Language(int32_t(activeLanguage) + 1));
  return activeLanguage;
}

bool LanguageManager::ReloadEmptied(const std::string& key) {
  // Go and battle reload from the game's unversioned files.
  GameVersion version = (key == "go" || key == "battle") ? GameVersion::None : gameVersion;
  CardList list;
  if (ReadList(KindSource(key, game, version, activeLanguage), list) != Loaded::List) return false;
  AfterRead(key, version, list);
  strings[key] = std::move(list);
  return true;
}

void LanguageManager::AfterRead(const std::string& key, GameVersion version, CardList& list) const {
  if (listHook) listHook({game, version, activeLanguage, key}, list);
}

std::string LanguageManager::Draw(const std::string& key) {
  CardList& list = strings[key];
  const size_t n = list.size();
  if (n == 0) return {};
  // 0..n-2: the file's last text never comes up while others remain.
  size_t index = n == 1 ? 0 : size_t(engine::UniformInt(random, 0, int(n - 2)));
  if (!list[index]) {
    engine::Log::Write("Card entry that is not a text is skipped");
    return {};
  }
  auto text = content::DecodeEscapes(*list[index]);
  if (!text) {
    engine::Log::Write("Card text with a bad escape is skipped: " + *list[index]);
    return {};
  }
  // Remove it by moving the second-to-last entry into its place: every
  // remaining entry stays equally likely, the file's last text stays last,
  // and a draw costs the same for 60 texts or 10,000.
  if (n >= 2 && index != n - 2) list[index] = std::move(list[n - 2]);
  list.erase(list.begin() + std::ptrdiff_t(n >= 2 ? n - 2 : 0));
  if (list.empty() && !ReloadEmptied(key) && key != "battle") return {};
  return std::move(*text);
}

std::string LanguageManager::GetRandomTruthString() {
  return Draw("truth");
}
std::string LanguageManager::GetRandomDareString() {
  return Draw("dare");
}
std::string LanguageManager::GetRandomGoString() {
  return Draw("go");
}
std::string LanguageManager::GetRandomBattleString() {
  return Draw("battle");
}

std::string LanguageManager::GetOtherString(int32_t index) const {
  const CardList& other = List("other");
  if (index < 0 || size_t(index) >= other.size()) return {};
  const auto& entry = other[size_t(index)];
  return entry ? content::DecodeEscapes(*entry).value_or(std::string()) : std::string();
}
