// The card lint catches what would hurt a player: unreadable files, broken
// escapes, texts too long for the card, repeats and near-repeats, short,
// missing or unpaired lists, and cards that break the word rules for the way
// their list is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "card_lint.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

class CardLintTest : public ::testing::Test {
 protected:
  void Write(const std::string& rel, const std::string& body) {
    fs::create_directories((dir / rel).parent_path());
    ASSERT_TRUE(engine::Storage::WriteFileAtomic(dir / rel, body));
  }
  std::vector<std::string> Run(size_t maxLength = 40) {
    cardlint::Rules r;
    r.minTexts = 2;
    r.maxLength = maxLength;
    r.requireAllLists = false;
    return cardlint::Lint(dir, r);
  }
  bool Reports(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](auto& p) { return p.find(fragment) != std::string::npos; });
  }
  fs::path dir = testsupport::FreshTempDir("lint");
};

TEST_F(CardLintTest, CleanFilesPass) {
  Write("beach/truth/truth-en.json", R"(["Who here snores?", "Say \"cheese\"\nloudly."])");
  Write("beach/other/other-en.json", R"(["X"])");
  EXPECT_TRUE(Run().empty());
}

TEST_F(CardLintTest, EachKindOfProblemIsReportedWithItsFile) {
  struct Case {
    const char* file;
    const char* body;
    const char* report;
  };
  for (auto c : {
           Case{"beach/dare/dare-en.json", R"({"not": "a list"})", "not a JSON array"},
           Case{"beach/dare/dare-en.json", R"(["Sing", 7, "Dance"])", "#1: not a text"},
           Case{"beach/dare/dare-en.json", R"(["Dance \q now", "Sing"])", "escape does not decode"},
           Case{"beach/dare/dare-en.json",
                R"(["Sing", "A text that goes on and on, far too long for it"])", "longer than 40"},
           Case{"beach/dare/dare-en.json", R"(["Only one"])", "fewer than 2"},
           Case{"beach/dare/dare-en.json", R"(["Sing!", "sing"])", "repeats"},
           Case{"beach/dare/dare-en.json", R"(["Sing", "  ?! "])", "empty text"},
           Case{"beach/dare-en.json", R"(["a", "b"])", "not named"},
       }) {
    fs::remove_all(dir);
    Write(c.file, c.body);
    auto problems = Run();
    EXPECT_TRUE(Reports(problems, c.report)) << c.body;
    EXPECT_TRUE(Reports(problems, c.file)) << c.body;
  }
}

TEST_F(CardLintTest, RepeatsAcrossVersionsAndKindsOfAGameCount) {
  Write("hen/dirty/truth/truth-en.json", R"(["Who cries at weddings?", "Tell a secret."])");
  Write("hen/noble/dare/dare-en.json", R"(["Sing a song.", "who CRIES at weddings"])");
  Write("beach/truth/truth-en.json", R"(["Who cries at weddings?", "Other."])");  // other game
  Write("hen/noble/truth/truth-nl.json",
        R"(["Who cries at weddings?", "Nog een."])");  // other language
  auto problems = Run();
  ASSERT_EQ(problems.size(), 1u) << problems[0];
  EXPECT_NE(
      problems[0].find("hen/noble/dare/dare-en.json #1: repeats hen/dirty/truth/truth-en.json #0"),
      std::string::npos);
}

TEST_F(CardLintTest, WordRulesFollowHowEachListIsPlayed) {
  // One card with a cocktail and a way out by shot: fine where the game hands
  // out shots, a problem where it plays with jokers, including the unversioned
  // Hen and Festival lists, which both modes draw from. Written as a group
  // battle, so that only the drinking tells the lists apart.
  const char* body =
      R"(["Group 1 vs Group 2: name a cocktail, or take a shot. The group that stalls loses.",
          "Group 1 vs Group 2: sing. Group 2 loses."])";
  struct Case {
    const char* file;
    bool flagged;
  };
  for (auto c : {
           Case{"classic/dare/dare-en.json", false},
           Case{"beach/dare/dare-en.json", false},
           Case{"hen/dirty/dare/dare-en.json", false},
           Case{"festival/dirty/truth/truth-en.json", false},
           Case{"party/dare/dare-en.json", true},
           Case{"hen/noble/go/go-en.json", true},
           Case{"festival/battle/battle-en.json", true},
           Case{"hen/truth/truth-en.json", true},
       }) {
    fs::remove_all(dir);
    Write(c.file, body);
    auto problems = Run(110);
    EXPECT_EQ(Reports(problems, std::string(c.file) + " #0: mentions drinking"), c.flagged)
        << c.file;
    EXPECT_EQ(problems.size(), c.flagged ? 1u : 0u) << c.file;
  }
  // The report names the rule and the word that broke it.
  fs::remove_all(dir);
  Write("beach/dare/dare-nl.json", R"(["Zing.", "Stuur je ex een hartje."])");
  auto problems = Run();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(Reports(
      problems, "beach/dare/dare-nl.json #1: asks to contact someone outside the room (\"stuur\")"))
      << problems[0];
}

TEST_F(CardLintTest, EnglishAndDutchFilesOfAListPairUp) {
  Write("beach/truth/truth-en.json", R"(["Who snores?", "Who sings?", "Who lies?"])");
  Write("beach/truth/truth-nl.json", R"(["Wie snurkt?", "Wie zingt?"])");
  Write("beach/dare/dare-en.json", R"(["Sing.", "Dance."])");  // no Dutch file: nothing to pair
  auto problems = Run();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "beach/truth/truth-nl.json: pairs out of step: 2 nl, 3 en");
  // Own cards are written per language.
  cardlint::Rules own;
  own.minTexts = 0;
  own.requireAllLists = false;
  own.pairsInStep = false;
  EXPECT_TRUE(cardlint::Lint(dir, own).empty());
}

// One idea twice in a list is a near-repeat; across the lists of a game only
// the exact repeat counts.
TEST_F(CardLintTest, NearRepeatsWithinAListAreReported) {
  Write("hen/go/go-en.json", R"(["Everyone points at the bride; the last one loses.",
                                 "Last one to stand up loses.",
                                 "Everyone waves at the bride; the last one loses."])");
  Write("hen/noble/go/go-en.json", R"(["Everyone salutes the bride; the last one loses.",
                                       "Last one to sit down loses."])");
  auto problems = Run(110);
  ASSERT_EQ(problems.size(), 1u) << problems[0];
  EXPECT_EQ(problems[0],
            "hen/go/go-en.json #2: nearly repeats #0: Everyone waves at the bride; the last one "
            "loses.");
}

// The game asks which group loses a Battle in Hen, Festival and Party, so
// their Battles are fought group against group; Beach pits two players.
TEST_F(CardLintTest, GroupGamesBattleGroupAgainstGroup) {
  const char* oneOnOne =
      R"(["You vs the player on your right: staring contest. The first to blink loses.",
                              "Group 1 vs Group 2: hum a tune. The rest judges who loses."])";
  const char* groups =
      R"(["Group 1 vs Group 2: staring contest. The group that blinks first loses.",
                            "Group 1 vs Group 2: hum a tune. The rest judges who loses."])";
  struct Case {
    const char* file;
    const char* body;
    bool flagged;
  };
  for (auto c : {
           Case{"beach/battle/battle-en.json", oneOnOne, false},
           Case{"party/battle/battle-en.json", oneOnOne, true},
           Case{"hen/dirty/battle/battle-en.json", oneOnOne, true},
           Case{"festival/battle/battle-en.json", oneOnOne, true},
           Case{"festival/battle/battle-en.json", groups, false},
           Case{"hen/go/go-en.json", oneOnOne, false},  // a Go only needs a loser
       }) {
    fs::remove_all(dir);
    Write(c.file, c.body);
    auto problems = Run(110);
    EXPECT_EQ(Reports(problems, std::string(c.file) + " #0: a group game's Battle"), c.flagged)
        << c.file;
    EXPECT_EQ(problems.size(), c.flagged ? 1u : 0u) << c.file;
  }
}

TEST_F(CardLintTest, MissingListsAreReported) {
  cardlint::Rules r;
  auto problems = cardlint::Lint(dir, r);
  EXPECT_TRUE(Reports(problems, "festival/noble/battle/battle-nl.json: missing"));
  EXPECT_TRUE(Reports(problems, "classic/go/go-en.json: missing"));
  EXPECT_FALSE(Reports(problems, "classic/battle"));  // Classic has no Battle cards
}

TEST(CardLintFold, CaseAndPunctuationFoldAway) {
  EXPECT_EQ(cardlint::Fold("Who's  next?!"), "whosnext");
  EXPECT_EQ(cardlint::Fold("Één keer"), cardlint::Fold("Één keer!"));
}

// {player} names the player whose turn it is; it counts as a long name, and
// nothing else may stand in braces.
TEST_F(CardLintTest, PlayerIsThePlaceholderAndCountsAsALongName) {
  struct Case {
    const char* text;
    const char* report;  // empty: clean
  };
  for (auto c : {
           Case{"{player} sings.", ""}, Case{"Ask {player} twice.", ""},
           Case{"{name} sings.", "unknown placeholder {name}"},
           Case{"{Player} sings.", "unknown placeholder {Player}"},
           Case{"Sing { loudly.", "opens no placeholder"},
           Case{"Sing } loudly.", "closes no placeholder"},
           Case{"{player} and {player} sing", "longer than 40"},  // 26 + 2 x 8 = 42
       }) {
    fs::remove_all(dir);
    Write("hen/truth/truth-en.json", std::string("[\"Who here snores?\", \"") + c.text + "\"]");
    auto problems = Run();
    if (*c.report)
      EXPECT_TRUE(Reports(problems, c.report)) << c.text;
    else
      EXPECT_TRUE(problems.empty()) << c.text << ": " << problems.front();
  }
}

}  // namespace
