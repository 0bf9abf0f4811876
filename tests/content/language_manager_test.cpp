// The card-text store: draws, reloads, game and version switches, downloaded
// files over built-in ones. Downloaded files in a fresh data folder are the
// fixtures: they win over the built-in lists, so each test decides its texts.
#include "content/language_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/process_state.h"
#include "content/remote_content.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace {

using engine::Storage;

// The store is a single instance that outlives each test, so SetUp brings it back to Classic and
// English on an empty data folder. The built-in lists are loaded at that point; a test that
// downloads files must trigger another load before it sees them.
class LanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Storage::SetDataDir(testsupport::FreshTempDir("cards"));
    lm.SwitchGame(Game::Classic);
    lm.switchLanguage(Language::en);
  }
  // Some tests point the resources at a nearly empty folder. Without this the tests after them
  // would find no built-in lists.
  void TearDown() override { Storage::SetResourcesDir(resources_); }

  // Writes to disk only. Lists already in memory stay as they are until a switch of game, version
  // or language, or until a list runs empty and reloads.
  static void Download(const std::string& relative, const std::string& text) {
    auto p = Storage::DataDir() / relative;
    Storage::CreateDirectories(p.parent_path());
    ASSERT_TRUE(Storage::WriteFileAtomic(p, text));
  }

  LanguageManager& lm = LanguageManager::GetInstance();
  // Read when the fixture is constructed, before a test can change the folder, so it holds the
  // real one.
  std::filesystem::path resources_ = Storage::ResourcesDir();
};

TEST_F(LanguageManagerTest, EveryPassHandsOutEachTextOnceWithTheLastTextLast) {
  Download("classic/truth/truth-en.txt", R"(["A", "B", "C"])");
  lm.switchLanguage(Language::en);
  std::set<std::string> firsts;
  // While more than one text is left, the draw picks among all but the last. From A, B, C that is
  // A or B, then the other one, since index 0 is the only choice with two left, then C. With even
  // odds, 40 passes starting with the same text would be a chance of 1 in 2^39.
  for (int pass = 0; pass < 40; ++pass) {
    std::string a = lm.GetRandomTruthString(), b = lm.GetRandomTruthString();
    EXPECT_EQ(std::set<std::string>({a, b}), std::set<std::string>({"A", "B"}));
    EXPECT_EQ(lm.List("truth").size(), 1u);
    EXPECT_EQ(lm.GetRandomTruthString(), "C");
    EXPECT_EQ(lm.List("truth").size(), 3u) << "the emptied list reloads at once";
    firsts.insert(a);
  }
  EXPECT_EQ(firsts.size(), 2u) << "either of the first two texts can come first";
}

TEST_F(LanguageManagerTest, OneTextListsEmptyListsAndBadEscapes) {
  Download("classic/go/go-en.txt", R"(["Only"])");
  Download("classic/dare/dare-en.txt", "[]");
  Download("classic/truth/truth-en.txt", R"(["bad \q escape"])");
  lm.switchLanguage(Language::en);

  // The first draw empties the list and reloads it at once, so the second finds the same text
  // again.
  EXPECT_EQ(lm.GetRandomGoString(), "Only");
  EXPECT_EQ(lm.GetRandomGoString(), "Only");
  EXPECT_EQ(lm.List("go").size(), 1u);

  // "[]" is a valid card file. It therefore wins over the built-in list and leaves nothing to
  // draw, unlike a file that can not be read.
  EXPECT_EQ(lm.GetRandomDareString(), "");
  EXPECT_EQ(lm.GetRandomMissionString(), "");

  engine::LogCapture log;
  EXPECT_EQ(lm.GetRandomTruthString(), "");
  EXPECT_EQ(lm.GetRandomMysteryString(), "");
  EXPECT_EQ(lm.List("truth").size(), 1u) << "a text that can not be decoded stays";
  EXPECT_TRUE(log.Contains("bad escape"));
}

TEST_F(LanguageManagerTest, AnEntryThatIsNotATextDrawsEmptyAndStays) {
  Download("classic/truth/truth-en.txt", R"([42, "last"])");
  Download("other-en.txt", R"(["zero", null, "two"])");
  lm.switchLanguage(Language::en);
  EXPECT_EQ(lm.List("truth").size(), 2u) << "the list still loads";
  EXPECT_EQ(lm.GetRandomTruthString(), "");  // index 0 is the only one drawn while two remain
  // The failed draw removed nothing. If it had, the list would now hold only "last".
  EXPECT_EQ(lm.List("truth").size(), 2u);
  // Index 1 is the null. It keeps its place as an empty entry, so "two" is still found at index 2.
  EXPECT_EQ(lm.GetOtherString(1), "");
  EXPECT_EQ(lm.GetOtherString(2), "two");
}

TEST_F(LanguageManagerTest, HandedOutTextsAreDecodedOnce) {
  Download("classic/truth/truth-en.txt", R"(["Line\nbreak, 100\% and a \"quote\" \\n"])");
  lm.switchLanguage(Language::en);
  // The last escape shows the single pass: the file's two backslashes and n become one backslash
  // and n, which a second pass would turn into a line break.
  EXPECT_EQ(lm.GetRandomTruthString(), "Line\nbreak, 100% and a \"quote\" \\n");
}

TEST_F(LanguageManagerTest, SameGameKeepsDrawsWhileSettingTheVersionReloads) {
  Download("classic/truth/truth-en.txt", R"(["A", "B", "C"])");
  lm.switchLanguage(Language::en);
  lm.GetRandomTruthString();
  // Switching to the game that is already active must not reload, or the text drawn above would
  // return.
  lm.SwitchGame(Game::Classic);
  EXPECT_EQ(lm.List("truth").size(), 2u);
  // Setting the version reloads even when it is the same one, so the drawn text is back and the
  // list has three again.
  lm.SetGameVersion(GameVersion::None);
  EXPECT_EQ(lm.List("truth").size(), 3u);
}

TEST_F(LanguageManagerTest, OnlyHenAndFestivalKeepAVersion) {
  Download("hen/truth/truth-en.txt", R"(["plain hen"])");
  Download("hen/noble/truth/truth-en.txt", R"(["noble hen"])");
  lm.SwitchGame(Game::Hen);
  lm.SetGameVersion(GameVersion::Noble);
  EXPECT_EQ(lm.List("truth"), LanguageManager::CardList{"noble hen"});

  lm.SwitchGame(Game::Beach);
  EXPECT_EQ(lm.GetGameVersion(), GameVersion::None);
  lm.SetGameVersion(GameVersion::Dirty);  // Beach has no versions
  EXPECT_EQ(lm.GetGameVersion(), GameVersion::None);

  // The version was dropped on the way to Beach and is not remembered for Hen, so the plain file
  // is read.
  lm.SwitchGame(Game::Hen);
  EXPECT_EQ(lm.List("truth"), LanguageManager::CardList{"plain hen"});
}

TEST_F(LanguageManagerTest, VersionedGamesReloadGoAndBattleFromTheUnversionedFiles) {
  Download("festival/noble/truth/truth-en.txt", R"(["noble truth"])");
  Download("festival/noble/go/go-en.txt", R"(["noble go"])");
  Download("festival/go/go-en.txt", R"(["plain go 1", "plain go 2"])");
  Download("festival/noble/battle/battle-en.txt", R"(["noble battle"])");
  Download("festival/battle/battle-en.txt", R"(["plain battle"])");
  lm.SwitchGame(Game::Festival);
  lm.SetGameVersion(GameVersion::Noble);

  // The versioned file holds one text, so this draw empties the list and the reload happens within
  // the same call. It reads festival/go, not festival/noble/go, which is why the two plain texts
  // appear next.
  EXPECT_EQ(lm.GetRandomGoString(), "noble go");
  EXPECT_EQ(lm.List("go"), (LanguageManager::CardList{"plain go 1", "plain go 2"}));
  EXPECT_EQ(lm.GetRandomBattleString(), "noble battle");
  EXPECT_EQ(lm.List("battle"), LanguageManager::CardList{"plain battle"});
  // Truth goes through the same emptying and reload, but from its versioned folder, so the same
  // text comes back.
  EXPECT_EQ(lm.GetRandomTruthString(), "noble truth");
  EXPECT_EQ(lm.List("truth"), LanguageManager::CardList{"noble truth"})
      << "truth keeps its version";
}

TEST_F(LanguageManagerTest, AnEmptiedListWhoseFilesAreGoneOnlyHandsOutItsLastBattleText) {
  // Each list holds one text; once it is drawn the reload finds neither a
  // downloaded nor a built-in file. Only a battle card still shows its text.
  struct Kind {
    // The key serves three times: as folder name, as file name and to choose the draw in the
    // lambda below.
    const char* key;
    // What the first draw gives. The second must give an empty text for every kind.
    const char* expected;
  };
  const Kind kinds[] = {{"truth", ""}, {"dare", ""}, {"go", ""}, {"battle", "last battle"}};
  auto draw = [this](const std::string& key) {
    if (key == "truth") return lm.GetRandomTruthString();
    if (key == "dare") return lm.GetRandomDareString();
    if (key == "go") return lm.GetRandomGoString();
    return lm.GetRandomBattleString();
  };
  for (const Kind& k : kinds)
    Download(std::string("classic/") + k.key + "/" + k.key + "-en.txt",
             std::string(R"([")") + "last " + k.key + R"("])");
  // The lists must be in memory before both sources are taken away. Removing the files first would
  // make this load fail instead of the later reload.
  lm.switchLanguage(Language::en);
  std::filesystem::remove_all(Storage::DataDir() / "classic");
  Storage::SetResourcesDir(testsupport::FreshTempDir("nores"));
  for (const Kind& k : kinds) {
    // For truth, dare and go the failed reload costs the card just drawn. A battle draw returns
    // its text all the same.
    EXPECT_EQ(draw(k.key), k.expected) << k.key;
    EXPECT_TRUE(lm.List(k.key).empty()) << k.key;
    EXPECT_EQ(draw(k.key), "") << k.key << " stays empty";
  }
}

TEST_F(LanguageManagerTest, GamesWithoutBattleCardsKeepTheBattleListTheyHad) {
  Download("beach/battle/battle-en.txt", R"(["beach battle"])");
  lm.SwitchGame(Game::Beach);
  // Classic has no battle file to load, so nothing replaces the list. Code that needs to know
  // whether a game has battle cards can not tell from this list being filled.
  lm.SwitchGame(Game::Classic);
  EXPECT_EQ(lm.List("battle"), LanguageManager::CardList{"beach battle"});
}

TEST_F(LanguageManagerTest, ADownloadedOtherFileServesEveryGameAndVersion) {
  std::string other = "[";
  // Builds "dl 0" to "dl 21", so index 21 is the last valid one and 22 the first beyond the end.
  for (int i = 0; i < 22; ++i)
    other += (i ? ",\"" : "\"") + std::string("dl ") + std::to_string(i) + "\"";
  // The file lies directly in the data folder and only its language is in the name, so one
  // download is found under each game and version.
  Download("other-nl.txt", other + "]");
  lm.switchLanguage(Language::nl);
  for (Game g : {Game::Classic, Game::Beach, Game::Hen, Game::Party, Game::Festival}) {
    lm.SwitchGame(g);
    // Beach, Classic and Party are also given versions they do not keep; the lookup must not
    // depend on that.
    for (GameVersion v : {GameVersion::None, GameVersion::Dirty, GameVersion::Noble}) {
      lm.SetGameVersion(v);
      EXPECT_EQ(lm.GetOtherString(20), "dl 20") << GameName(g) << int(v);
    }
  }
  EXPECT_EQ(lm.GetOtherString(21), "dl 21");
  EXPECT_EQ(lm.List("other").size(), 22u) << "looking up does not remove";
  // An index past the end or below zero gives an empty text instead of reading outside the list.
  EXPECT_EQ(lm.GetOtherString(22), "");
  EXPECT_EQ(lm.GetOtherString(-1), "");
  lm.switchLanguage(Language::en);
  EXPECT_NE(lm.GetOtherString(20), "dl 20") << "English still comes from the built-in list";
}

TEST_F(LanguageManagerTest, NextLanguageAlternatesAndReloads) {
  Download("classic/truth/truth-en.txt", R"(["EN"])");
  Download("classic/truth/truth-nl.txt", R"(["NL"])");
  EXPECT_EQ(lm.nextLanguage(), Language::nl);
  EXPECT_EQ(lm.GetActiveLanguage(), Language::nl);
  EXPECT_EQ(lm.List("truth"), LanguageManager::CardList{"NL"});
  EXPECT_EQ(lm.nextLanguage(), Language::en);
  EXPECT_EQ(lm.List("truth"), LanguageManager::CardList{"EN"});
}

// The reset between tests: the store as a new run makes it, and the updater
// as before its first run, whatever the test before did.
TEST_F(LanguageManagerTest, TheProcessResetStartsOverAsANewRun) {
  // Takes five truths as a sample. Their order depends on both the list and the random generator,
  // so two equal samples need both to start from the same state.
  auto draws = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) out.push_back(lm.GetRandomTruthString());
    return out;
  };
  // Seeded before the reset here and again below, so both runs pass through the same steps from
  // the same generator state.
  engine::Random::Seed(9);
  content::ResetProcessState();
  auto fresh = draws();

  // From here the test changes as much as it can: game, version, language, a drawn card, the
  // updater's flags and a setting. Each must be undone by the reset.
  lm.SwitchGame(Game::Hen);
  lm.SetGameVersion(GameVersion::Dirty);
  lm.switchLanguage(Language::nl);
  lm.GetRandomDareString();
  auto& rc = RemoteContent::GetInstance();
  rc.updateIsDone = rc.updateFailed = true;
  engine::Settings::SetOverride("content-endpoint", "http://cards.example/");
  EXPECT_FALSE(Configuration::IsReachable());  // refused, and logged once

  engine::Random::Seed(9);
  content::ResetProcessState();
  EXPECT_EQ(lm.GetActiveLanguage(), Language::en);
  EXPECT_EQ(lm.GetGame(), Game::Classic);
  EXPECT_EQ(lm.GetGameVersion(), GameVersion::None);
  EXPECT_EQ(draws(), fresh);  // the same lists and a generator seeded afresh
  EXPECT_FALSE(rc.updateIsDone);
  EXPECT_FALSE(rc.updateFailed);
  EXPECT_EQ(rc.GetStatus(), "");
  // Starts capturing after the reset, so the refusal logged before it can not satisfy the check.
  engine::LogCapture log;
  EXPECT_FALSE(Configuration::IsReachable());
  EXPECT_TRUE(log.Contains("is not an https URL")) << "a new run logs the refusal again";
}

TEST_F(LanguageManagerTest, AnUnreadableDownloadFallsBackToTheBuiltInList) {
  // Taken while nothing is downloaded, so this is the built-in list that the fallback must
  // reproduce.
  auto builtIn = lm.List("dare");
  ASSERT_FALSE(builtIn.empty());
  Download("classic/dare/dare-en.txt", "this is not a card file");
  engine::LogCapture log;
  lm.switchLanguage(Language::en);
  EXPECT_EQ(lm.List("dare"), builtIn);
  EXPECT_TRUE(log.Contains("Using the built-in language_files/classic/dare/dare-en"));
}

TEST_F(LanguageManagerTest, AMissingBuiltInListStopsTheLoadThere) {
  // Resources with only a truth list for Beach: truth is replaced, then the
  // load stops at dare, which keeps its old texts.
  auto res = testsupport::FreshTempDir("res");
  std::filesystem::create_directories(res / "language_files/beach/truth");
  ASSERT_TRUE(
      Storage::WriteFileAtomic(res / "language_files/beach/truth/truth-en.json", R"(["T"])"));
  // Still the Classic list from SetUp, which is what must survive the failed load for Beach.
  auto dareBefore = lm.List("dare");
  Storage::SetResourcesDir(res);
  engine::LogCapture log;
  // The switch already loads and fails at dare, but only the language switch below reports that as
  // a result to check.
  lm.SwitchGame(Game::Beach);
  EXPECT_FALSE(lm.switchLanguage(Language::en));
  EXPECT_EQ(lm.List("truth"), LanguageManager::CardList{"T"});
  EXPECT_EQ(lm.List("dare"), dareBefore);
  EXPECT_TRUE(log.Contains("Card file language_files/beach/dare/dare-en is missing"));
  // A truth list drawn empty whose file is gone: the draw hands out nothing
  // and the list stays empty.
  std::filesystem::remove(res / "language_files/beach/truth/truth-en.json");
  // "T" is the only text, so drawing it forces a reload, which now finds no file. The text is lost
  // with it, as the draw gives an empty string.
  EXPECT_EQ(lm.GetRandomTruthString(), "");
  EXPECT_TRUE(lm.List("truth").empty());
  EXPECT_EQ(lm.GetRandomTruthString(), "");
}

// The hook the house rules mix their own cards in with: every card list as it
// is read, never the "other" list, at loads and at the reload of an emptied
// list alike; what it leaves is what is drawn from.
TEST_F(LanguageManagerTest, TheListHookSeesEveryCardListAsItIsReadAndMayChangeIt) {
  Download("hen/noble/go/go-en.txt", R"(["versioned go"])");
  Download("hen/go/go-en.txt", R"(["plain go"])");
  std::vector<std::string> seen;
  // The hook is static and keeps a reference to seen, so it must be removed before this test ends.
  LanguageManager::SetListHook(
      [&](const LanguageManager::ListContext& c, LanguageManager::CardList& list) {
        // Records the version of the file that was read, which is not always the active one. None
        // adds nothing, so a plain go list in English reads "go//en".
        seen.push_back(std::string(c.key) + "/" + std::string(VersionPath(c.version)) + "/" +
                       std::string(LanguageName(c.language)));
        if (c.key == "go") list.push_back("own go");
      });
  lm.SwitchGame(Game::Hen);
  lm.SetGameVersion(GameVersion::Noble);
  // Battle is the last card list of a load, and it was read for the version just set.
  EXPECT_EQ(seen.back(), "battle//noble/en");
  EXPECT_EQ(
      std::count_if(seen.begin(), seen.end(), [](auto& s) { return s.rfind("other", 0) == 0; }), 0);
  // Must stop the test on failure, because the next line dereferences the last entry.
  ASSERT_EQ(lm.List("go").size(), 2u);
  EXPECT_EQ(*lm.List("go").back(), "own go");
  // A pass through the mixed list, then the reload: from the unversioned file, mixed again.
  std::set<std::string> drawn = {lm.GetRandomGoString(), lm.GetRandomGoString()};
  EXPECT_EQ(drawn, (std::set<std::string>{"versioned go", "own go"}));
  // The second draw emptied the list. Its reload went through the hook with an empty version
  // although Noble is still active.
  EXPECT_EQ(seen.back(), "go//en");
  ASSERT_EQ(lm.List("go").size(), 2u);
  EXPECT_EQ(*lm.List("go").front(), "plain go");
  LanguageManager::SetListHook({});
  lm.switchLanguage(Language::en);
  // Only "versioned go" is left: the language switch reads the Noble file again, and without the
  // hook nothing is added to it.
  EXPECT_EQ(lm.List("go").size(), 1u);
}

}  // namespace
