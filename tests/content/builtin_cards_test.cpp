// Every list that a game selects ships in both languages, parses, and draws
// real texts through the store.
#include <gtest/gtest.h>

#include <set>

#include "content/card_file.h"
#include "content/escapes.h"
#include "content/language_manager.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace {

// One row is a game and version that the test loads once per language. battle also decides whether
// the battle file is checked at all, because a game without battle cards can still show a list
// left by the game before it.
struct Selection {
  Game game;
  GameVersion version;
  bool battle;  // the game has Battle cards
};

// Dirty and Noble appear only with Hen and Festival. Another game would fall back to None, and the
// version check after the load would then stop the test.
const Selection kSelections[] = {
    {Game::Classic, GameVersion::None, false},  {Game::Beach, GameVersion::None, true},
    {Game::Party, GameVersion::None, true},     {Game::Hen, GameVersion::None, true},
    {Game::Hen, GameVersion::Dirty, true},      {Game::Hen, GameVersion::Noble, true},
    {Game::Festival, GameVersion::None, true},  {Game::Festival, GameVersion::Dirty, true},
    {Game::Festival, GameVersion::Noble, true},
};

// Builds the label for failure messages, such as "hen/noble en". VersionPath brings its own
// leading slash and is empty for None.
std::string Name(const Selection& s, Language l) {
  return GameFolderName(s.game) + std::string(VersionPath(s.version)) + " " +
         std::string(LanguageName(l));
}

TEST(BuiltInCards, EverySelectedListLoadsAndDrawsRealTexts) {
  engine::Storage::SetDataDir(testsupport::FreshTempDir("builtin"));  // nothing downloaded
  LanguageManager& lm = LanguageManager::GetInstance();
  for (const Selection& s : kSelections) {
    for (Language lang : {Language::en, Language::nl}) {
      const std::string where = Name(s, lang);
      // The order matters: a game switch can drop the version, so the version is set after it. The
      // language comes last because its result tells whether the whole load went through.
      lm.SwitchGame(s.game);
      lm.SetGameVersion(s.version);
      ASSERT_TRUE(lm.switchLanguage(lang)) << where;
      ASSERT_EQ(lm.GetGameVersion(), s.version) << where;

      std::vector<std::string> kinds = {"truth", "dare", "go"};
      if (s.battle) {
        // The store keeps an old battle list when the file is missing, so
        // check that this selection's own file is there.
        const std::string file = "language_files/" + GameFolderName(s.game) +
                                 std::string(VersionPath(s.version)) + "/battle/battle-" +
                                 std::string(LanguageName(lang));
        auto text = engine::Storage::ReadResourceText(file);
        ASSERT_TRUE(text) << file;
        EXPECT_EQ(content::ReadCardList(*text, file), lm.List("battle")) << where;
        kinds.push_back("battle");
      }
      for (const std::string& kind : kinds) {
        const auto list = lm.List(kind);
        std::set<std::string> distinct;
        for (const auto& raw : list) {
          // An entry that is not a string is held as an empty optional, so this must stop the test
          // before the text is dereferenced below.
          ASSERT_TRUE(raw) << where << " " << kind << ": an entry that is not a text";
          distinct.insert(*raw);
          auto decoded = content::DecodeEscapes(*raw);
          EXPECT_TRUE(decoded && !decoded->empty()) << where << " " << kind << ": " << *raw;
        }
        // Repeated texts count once, so a list can not reach 20 by duplication.
        EXPECT_GE(distinct.size(), 20u) << where << " " << kind;
      }
      for (size_t i = 0; i < lm.List("truth").size(); ++i)
        EXPECT_NE(lm.GetRandomTruthString(), "") << where;
      EXPECT_NE(lm.GetRandomDareString(), "") << where;
      EXPECT_NE(lm.GetRandomGoString(), "") << where;
      if (s.battle) {
        EXPECT_NE(lm.GetRandomBattleString(), "") << where;
      }
      // These texts are looked up by zero-based index, so entry 21 needs at least 22 entries.
      for (int entry : {13, 14, 20, 21})
        EXPECT_NE(lm.GetOtherString(entry), "") << where << " other " << entry;
    }
  }
}

}  // namespace
