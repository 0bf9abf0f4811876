// Own cards as the data folder keeps them: what a typed text becomes, what a
// card can hold, the file in the built-in files' format (the card lint reads
// it as it reads those), and that no failed or unreadable write loses a file.
#include "house/own_cards.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "card_lint.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/widgets.h"
#include "support/full_disk.h"

namespace {
using house::CheckCardText;
using house::CleanCardText;
using house::OwnCards;
using house::TextProblem;

// A write that fails part way, as on a full disk.
template <typename F>
auto WithFullDisk(F f) {
  return testsupport::WithFullDisk(16, f);
}

TEST(OwnCards, TypedTextBecomesOneTidyLine) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"  Sing   a song  ", "Sing a song"},
      {"Two\nlines\r\tand a tab", "Two lines and a tab"},
      {"Ends with a backslash \\\\", "Ends with a backslash"},
      {"Keeps \\ and \"quotes\" inside", "Keeps \\ and \"quotes\" inside"},
      {"Zo\xc3\xab zingt {player}", "Zo\xc3\xab zingt {player}"},
      {"\x01\x7f", ""},
  };
  for (auto& c : cases) EXPECT_EQ(CleanCardText(c.typed), c.kept) << c.typed;
}

TEST(OwnCards, ACardHoldsWhatFitsItsTextSide) {
  const std::string wide(house::kMaxTextChars - 10, 'W');
  struct Case {
    std::string text;
    TextProblem problem;
  } cases[] = {
      {"Do ten jumping jacks.", TextProblem::None},
      {"", TextProblem::Empty},
      {"?! ...", TextProblem::Empty},
      {std::string(house::kMaxTextChars + 1, 'x'), TextProblem::TooLong},
      // Within the count, but set on the card it runs out of the box.
      {wide, TextProblem::TooLong},
      // The name stands in at its widest: eight of them do not fit in eight lines.
      {"{player} {player} {player} {player} {player} {player} {player} {player} {player}",
       TextProblem::TooLong},
      {"{player}, sing!", TextProblem::None},
  };
  for (auto& c : cases) EXPECT_EQ(CheckCardText(c.text), c.problem) << c.text;
  // {player} counts as the longest name, as the card lint counts it.
  EXPECT_EQ(house::ShownLength("{player}, sing!"), house::kLongestName + 7);
  EXPECT_EQ(house::kLongestName, cardlint::kLongestName);
}

TEST(OwnCards, ListsAreTheGamesKindsUnderTheirOwnNames) {
  auto keys = [](Game g) {
    std::string out;
    for (auto& l : house::OwnListsOf(g)) out += l.key + ":" + std::string(CardName(l.card)) + " ";
    return out;
  };
  EXPECT_EQ(keys(Game::Classic), "truth:Truth dare:Dare go:Go ");
  EXPECT_EQ(keys(Game::Hen), "truth:Truth dare:Dare go:Go battle:Battle ");
  EXPECT_EQ(keys(Game::Festival), "truth:Mystery dare:Mission go:Go battle:Battle ");
  EXPECT_EQ(keys(Game::Party), "truth:Mystery dare:Mission go:Go battle:Battle ");
}

TEST(OwnCards, StoredAsACardFileTheGameAndTheCardLintRead) {
  const std::vector<std::string> texts = {"Say \"cheese\" like a pirate.", "Back\\slash stays",
                                          "Zing een lied voor {player}, \xc3\xa9\xc3\xa9n keer."};
  ASSERT_TRUE(OwnCards::Write(Game::Hen, "dare", Language::nl, texts));
  auto file = OwnCards::FileOf(Game::Hen, "dare", Language::nl);
  EXPECT_EQ(file, engine::Storage::DataDir() / "own-cards/hen/dare/dare-nl.json");
  EXPECT_EQ(*engine::Storage::ReadFile(file),
            "[\n  \"Say \\\"cheese\\\" like a pirate.\",\n  \"Back\\\\slash stays\",\n"
            "  \"Zing een lied voor {player}, \xc3\xa9\xc3\xa9n keer.\"\n]\n");
  auto read = OwnCards::Read(Game::Hen, "dare", Language::nl);
  EXPECT_TRUE(read.readable);
  EXPECT_EQ(read.texts, texts);
  EXPECT_EQ(OwnCards::Count(Game::Hen), 3u);
  cardlint::Rules rules;
  rules.minTexts = 0;
  rules.requireAllLists = false;
  EXPECT_EQ(cardlint::Lint(OwnCards::Folder(), rules), std::vector<std::string>{});
}

TEST(OwnCards, AFullDiskKeepsTheOldFile) {
  ASSERT_TRUE(OwnCards::Write(Game::Beach, "truth", Language::en, {"The old card."}));
  const bool ok = WithFullDisk([] {
    return OwnCards::Write(Game::Beach, "truth", Language::en,
                           {"A new card.", std::string(100, 'x'), "And one more."});
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(OwnCards::Read(Game::Beach, "truth", Language::en).texts,
            std::vector<std::string>{"The old card."});
  size_t files = 0;
  for (auto& e : std::filesystem::directory_iterator(
           OwnCards::FileOf(Game::Beach, "truth", Language::en).parent_path()))
    (void)e, ++files;
  EXPECT_EQ(files, 1u) << "no temporary left behind";
}

TEST(OwnCards, AnUnreadableFileIsLeftOutAndKeptAsideBeforeAWrite) {
  auto file = OwnCards::FileOf(Game::Party, "go", Language::en);
  engine::Storage::CreateDirectories(file.parent_path());
  ASSERT_TRUE(engine::Storage::WriteFileAtomic(file, "{ not a list"));
  engine::LogCapture log;
  auto read = OwnCards::Read(Game::Party, "go", Language::en);
  EXPECT_FALSE(read.readable);
  EXPECT_TRUE(read.texts.empty());
  EXPECT_TRUE(log.Contains("do not read"));
  ASSERT_TRUE(OwnCards::Write(Game::Party, "go", Language::en, {"Everyone hops; the last loses."}));
  EXPECT_EQ(*engine::Storage::ReadFile(file.string() + ".broken"), "{ not a list");
  EXPECT_TRUE(OwnCards::Read(Game::Party, "go", Language::en).readable);
}

}  // namespace
