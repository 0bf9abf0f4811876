#pragma once
// Sharing own cards: the whole set as one JSON file that another group can
// import.
//
//   {"partygame-deck": 1,
//    "lists": [{"game": "hen", "kind": "dare", "language": "en",
//               "texts": ["Sing the chorus of your favourite song.", "..."]}]}
//
// Import adds the texts a list does not have yet (repeats, texts a card can
// not hold and texts past a list's limit are left out); it never removes one.
// A file that is not such a deck changes nothing, and a failed write puts
// back the lists already written.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace house {

inline constexpr size_t kMaxDeckBytes = 1 << 20;

struct DeckResult {
  enum class Outcome { Exported, Imported, NotADeck, CannotRead, CannotWrite };
  Outcome outcome;
  size_t cards = 0;       // exported, or imported as new
  size_t skipped = 0;     // import: texts left out
  size_t unshowable = 0;  // of those, for characters the game can not show
};

// A path as the player typed it: spaces trimmed, a leading ~ is the home folder.
std::filesystem::path DeckPath(std::string_view typed);

DeckResult ExportDeck(const std::filesystem::path& file);
DeckResult ImportDeck(const std::filesystem::path& file);
// The import's work on a deck's text, without the file (tests, fuzzing).
DeckResult ImportDeckText(std::string_view text);

}  // namespace house
