#pragma once
// The group's own cards: texts the players write on the My cards screen, kept
// in the data folder as card files in the built-in files' format and layout,
//
//   own-cards/<game>/<kind>/<kind>-<lang>.json     e.g. own-cards/hen/dare/dare-nl.json
//
// one per game, list and language, for every version of the game. The content
// updater never writes in own-cards/ (content/manifest.h). Writes are atomic,
// so a failed save keeps the old file; a file that does not read is copied
// aside (<file>.broken) before anything is written over it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/language_manager.h"
#include "core/enums.h"

namespace house {

// What one card may hold: the card lint's limit, and the text must fit the
// text side as the game sets it (the card-fit test's box, and the larger type
// of the easy-to-read mode).
inline constexpr size_t kMaxTextChars = 110;
inline constexpr size_t kMaxCardsPerList = 200;
inline constexpr std::string_view kPlayerPlaceholder = "{player}";
// {player} on a card may become a name this long (player_names.h).
inline constexpr size_t kLongestName = 16;

// A list a player can write for: the list key ("truth", "dare", "go",
// "battle") and the kind it is shown as (Festival and Party draw their Mystery
// and Mission cards from the truth and dare lists).
struct OwnList {
  std::string key;
  Card card;
};
std::vector<OwnList> OwnListsOf(Game g);
// The kind a list of that game is shown as; Truth for a key it does not have.
Card CardOfList(Game g, std::string_view key);

enum class TextProblem { None, Empty, TooLong };
// A typed text as a card keeps it: one line, spaces trimmed and single, no
// control characters, no backslash at the end (a card file can not end a text
// with one).
std::string CleanCardText(std::string_view typed);
// Whether a cleaned text can be a card: not empty, not over the limit, and
// set on the card it stays inside the text box (with a long name for
// {player}); without fonts only the limit counts.
TextProblem CheckCardText(std::string_view clean);
// Characters as the card shows them at the most: {player} counts as the
// longest name (the card lint counts the same way).
size_t ShownLength(std::string_view text);
// The same text after folding case, spaces and punctuation, to find repeats.
std::string FoldText(std::string_view text);

class OwnCards {
 public:
  static std::filesystem::path Folder();
  static std::filesystem::path FileOf(Game g, std::string_view key, Language l);

  struct Texts {
    std::vector<std::string> texts;  // decoded, as shown
    bool readable = true;            // false: a file is there but does not read
  };
  static Texts Read(Game g, std::string_view key, Language l);
  // Replaces the list (an empty list stays as an empty file). False, with the
  // old file kept, when the write fails.
  static bool Write(Game g, std::string_view key, Language l,
                    const std::vector<std::string>& texts);
  // The list's entries as a card file holds them (escapes encoded), for the
  // card-text store.
  static LanguageManager::CardList Entries(Game g, std::string_view key, Language l);
  // How many own cards a game has, in all its lists and both languages.
  static size_t Count(Game g);

  // A text as a card file holds it, and the whole file for a list.
  static std::string Encode(std::string_view text);
  static std::string FileText(const std::vector<std::string>& texts);
};

}  // namespace house
