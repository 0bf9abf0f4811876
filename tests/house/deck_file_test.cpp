// Sharing a deck: what one group exports another imports whole; an import
// only adds, leaves out what a list can not take, and a file that is not a
// deck (or a write that fails) changes nothing.
#include "house/deck_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/log.h"
#include "engine/storage.h"
#include "house/own_cards.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace {
using house::DeckResult;
using house::OwnCards;
using Outcome = DeckResult::Outcome;

// Maps each regular file under the own-cards folder to its contents, so two snapshots are equal
// only if no file was added, removed or altered. Passing ec lets a folder that is not there yet
// give an empty map instead of an exception, and a file that can not be read still has its entry,
// with "?" as its contents.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto& e : std::filesystem::recursive_directory_iterator(OwnCards::Folder(), ec))
    if (e.is_regular_file())
      files[e.path().string()] = engine::Storage::ReadFile(e.path()).value_or("?");
  return files;
}

TEST(DeckFile, WhatOneGroupExportsAnotherImports) {
  ASSERT_TRUE(OwnCards::Write(Game::Hen, "dare", Language::en, {"Dance like nobody watches."}));
  // Two games, two kinds and two languages, so the deck has to carry all three for each list; one
  // plus two texts make the three cards counted below.
  ASSERT_TRUE(OwnCards::Write(Game::Festival, "truth", Language::nl,
                              {"Welk optreden vergeet je nooit?", "Wie zou {player} meenemen?"}));
  auto deck = testsupport::FreshTempDir("deck") / "our-deck.json";
  DeckResult out = house::ExportDeck(deck);
  EXPECT_EQ(out.outcome, Outcome::Exported);
  EXPECT_EQ(out.cards, 3u);
  auto before = Snapshot();

  // A fresh data folder stands for the other group: it holds no own cards, so what is read after
  // the import can only have come from the deck. The deck file itself lies in another temporary
  // folder and is still there after the switch.
  engine::Storage::SetDataDir(testsupport::FreshTempDir("other-group"));
  DeckResult in = house::ImportDeck(deck);
  EXPECT_EQ(in.outcome, Outcome::Imported);
  EXPECT_EQ(in.cards, 3u);
  EXPECT_EQ(
      OwnCards::Read(Game::Festival, "truth", Language::nl).texts,
      (std::vector<std::string>{"Welk optreden vergeet je nooit?", "Wie zou {player} meenemen?"}));
  EXPECT_EQ(OwnCards::Read(Game::Hen, "dare", Language::en).texts,
            std::vector<std::string>{"Dance like nobody watches."});
  // All three texts are in the lists by now, so none is added again.
  EXPECT_EQ(house::ImportDeck(deck).cards, 0u) << "a second import adds no repeats";
}

TEST(DeckFile, AnImportOnlyAddsWhatAListCanTake) {
  ASSERT_TRUE(
      OwnCards::Write(Game::Beach, "go", Language::en, {"Everyone jumps; the last loses."}));
  // Four texts go in. The first differs from the stored one only in capitals and punctuation and
  // counts as a repeat; the second is stored with its outer spaces trimmed and the inner run cut
  // to one; the third is empty and the fourth, 200 letters, is too long. That makes one card and
  // three skipped.
  DeckResult r = house::ImportDeckText(R"({"partygame-deck": 1, "lists": [
      {"game": "beach", "kind": "go", "language": "en",
       "texts": ["EVERYONE jumps, the last loses!", "  Touch your nose;   the last loses. ", "",
                 ")" + std::string(200, 'x') +
                                       R"("]}]})");
  EXPECT_EQ(r.outcome, Outcome::Imported);
  EXPECT_EQ(r.cards, 1u);
  EXPECT_EQ(r.skipped, 3u);
  EXPECT_EQ(OwnCards::Read(Game::Beach, "go", Language::en).texts,
            (std::vector<std::string>{"Everyone jumps; the last loses.",
                                      "Touch your nose; the last loses."}));
}

// An imported text passes the editor's own filter: one with a character the
// game can not show (an emoji, another script, a control or direction mark,
// the replacement character, a private-use one) stays out and is counted.
TEST(DeckFile, AnImportLeavesOutTextsTheGameCanNotShow) {
  // The emoji has doubled backslashes, so the JSON reader sees the escapes and must join the
  // surrogate pair itself. The other escapes are turned into characters by the compiler and reach
  // the reader as plain text.
  const std::vector<std::string> unshowable = {
      "Party \\ud83d\\ude00 time",       // an emoji (a surrogate pair in JSON)
      "\u0645\u0631\u062d\u0628\u0627",  // Arabic
      "\u05e9\u05dc\u05d5\u05dd",        // Hebrew
      "Next\u0085line",
      "Esc\u009bape",
      "Broken \ufffd text",
      "Private \ue000 use",
      "Right\u202eto left"};
  std::string texts = R"("Dans als een flamingo.", "Caf\u00e9 cr\u00e8me for {player}.")";
  // The string already holds two entries, so each further one brings its own comma.
  for (auto& t : unshowable) texts += ", \"" + t + "\"";
  DeckResult r = house::ImportDeckText(R"({"partygame-deck": 1, "lists": [
      {"game": "beach", "kind": "dare", "language": "nl", "texts": [)" +
                                       texts + "]}]}");
  EXPECT_EQ(r.outcome, Outcome::Imported);
  EXPECT_EQ(r.cards, 2u);
  // An unshowable text is counted twice over, under unshowable and in the skipped total, so both
  // are eight here.
  EXPECT_EQ(r.unshowable, unshowable.size());
  EXPECT_EQ(r.skipped, unshowable.size());
  EXPECT_EQ(
      OwnCards::Read(Game::Beach, "dare", Language::nl).texts,
      (std::vector<std::string>{"Dans als een flamingo.", "Caf\u00e9 cr\u00e8me for {player}."}));
}

TEST(DeckFile, AFileThatIsNotADeckChangesNothing) {
  // With a list already stored, the snapshot has something that a bad import could alter.
  ASSERT_TRUE(OwnCards::Write(Game::Classic, "truth", Language::en, {"Keep me."}));
  const auto before = Snapshot();
  // A list that would import on its own. Put in a broken deck it leaves only the named fault as a
  // reason to refuse; before the unknown game it also shows that one bad list turns down the whole
  // deck, good lists included.
  const std::string valid =
      R"({"game": "classic", "kind": "truth", "language": "en", "texts": ["New"]})";
  // The large versions are 2^32 + 1, 2^64 + 1 and 1 - 2^32, and each leaves 1 when cut to 32 bits.
  // The last entry is one byte over the limit.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"not JSON", "[\"partygame-deck\", 1"},
      {"a card file", R"(["A card", "Another"])"},
      {"no mark", R"({"lists": [)" + valid + "]}"},
      {"a later version", R"({"partygame-deck": 2, "lists": [)" + valid + "]}"},
      // Versions that an int would cut to 1, or a fraction that rounds to it.
      {"a version past 32 bits", R"({"partygame-deck": 4294967297, "lists": [)" + valid + "]}"},
      {"a version far out",
       R"({"partygame-deck": 18446744073709551617, "lists": [)" + valid + "]}"},
      {"a negative version", R"({"partygame-deck": -4294967295, "lists": [)" + valid + "]}"},
      {"a fractional version", R"({"partygame-deck": 1.5, "lists": [)" + valid + "]}"},
      {"no lists", R"({"partygame-deck": 1})"},
      {"an unknown game", R"({"partygame-deck": 1, "lists": [)" + valid + R"(,
          {"game": "chess", "kind": "truth", "language": "en", "texts": ["x"]}]})"},
      {"a kind the game lacks", R"({"partygame-deck": 1, "lists": [
          {"game": "classic", "kind": "battle", "language": "en", "texts": ["x"]}]})"},
      {"an unknown language", R"({"partygame-deck": 1, "lists": [
          {"game": "classic", "kind": "truth", "language": "fr", "texts": ["x"]}]})"},
      {"a text that is no text", R"({"partygame-deck": 1, "lists": [
          {"game": "classic", "kind": "truth", "language": "en", "texts": ["x", 7]}]})"},
      {"too large", std::string(house::kMaxDeckBytes + 1, ' ')},
  };
  for (auto& [what, text] : broken) {
    // A new capture for each case, so the count of one below belongs to this deck alone.
    engine::LogCapture log;
    EXPECT_EQ(house::ImportDeckText(text).outcome, Outcome::NotADeck) << what;
    EXPECT_EQ(log.Count("Not a deck of cards"), 1) << what;
    EXPECT_EQ(Snapshot(), before) << what;
  }
  // The folder exists but the file was never made, so reading fails. The export after it aims at
  // folders that do not exist, and it reports the failure without creating them.
  auto missing = testsupport::FreshTempDir("nodeck") / "none.json";
  EXPECT_EQ(house::ImportDeck(missing).outcome, Outcome::CannotRead);
  EXPECT_EQ(house::ExportDeck(missing.parent_path() / "no/such/folder/deck.json").outcome,
            Outcome::CannotWrite);
}

TEST(DeckFile, AnImportThatCanNotBeStoredPutsBackWhatItWrote) {
  ASSERT_TRUE(OwnCards::Write(Game::Hen, "truth", Language::en, {"Old truth."}));
  const auto before = Snapshot();
  // Two lists: the first is written, the second is too big for the disk.
  const std::string deck =
      R"({"partygame-deck": 1, "lists": [
      {"game": "hen", "kind": "go", "language": "en", "texts": ["Go go."]},
      {"game": "hen", "kind": "truth", "language": "en", "texts": [)" +
      [] {
        std::string texts;
        // The 150 texts come to 2,290 characters before quotes and commas, well over the 1024
        // given to WithFullDisk, while the single "Go go." list stays far below it.
        for (int i = 0; i < 150; ++i)
          texts += (i ? "," : "") + std::string("\"Truth number ") + std::to_string(i) + "\"";
        return texts;
      }() +
      "]}]}";
  DeckResult r = testsupport::WithFullDisk(1024, [&] { return house::ImportDeckText(deck); });
  EXPECT_EQ(r.outcome, Outcome::CannotWrite);
  auto after = Snapshot();
  // The truth list has its old contents again. If the file were gone, the lookup in after would
  // give an empty string and the comparison would fail.
  EXPECT_EQ(after[OwnCards::FileOf(Game::Hen, "truth", Language::en).string()],
            before.at(OwnCards::FileOf(Game::Hen, "truth", Language::en).string()));
  // The go list had no texts before the import, so putting things back means that none are left,
  // although its write had gone through.
  EXPECT_TRUE(OwnCards::Read(Game::Hen, "go", Language::en).texts.empty());
}

}  // namespace
