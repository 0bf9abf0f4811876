#pragma once
// Checks a folder of card files the way the game reads them: every file must
// parse with the raw card-file reader, every text must decode, card texts must
// fit the card (a length limit, {player} counted as a long name) and name no
// placeholder but {player}, lists must be long enough and hold as many texts
// in English as in Dutch (the card at each index is one card in both), no
// text may repeat (after folding case and punctuation) within a game in one
// language, across all its kinds and versions, no two cards of one list may
// share most of their words, every list a game selects must exist in both
// languages, and card texts keep the word rules (word_rules.h: nobody outside
// the room, touching only with a yes, no drinking beyond the game's shot, a
// Go or Battle names who loses, group games battle group against group).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cardlint {

struct Rules {
  size_t maxLength = 110;  // characters of a decoded card text
  size_t minTexts = 100;   // texts in every card list ("other" lists excluded)
  bool requireAllLists = true;
  // The English and Dutch file of a list pair up card by card. Own cards are
  // written per language, so they need not.
  bool pairsInStep = true;
};

// A card text may name the player whose turn it is with {player} (the game
// puts in the name, or "you" where players have no names); it counts as a
// name of the longest kind. Any other {...} is an error.
inline constexpr std::string_view kPlayerPlaceholder = "{player}";
inline constexpr size_t kLongestName = 16;
std::vector<std::string> CheckPlaceholders(const std::string& text);
// The length of a text as a card shows it at the most.
size_t ShownLength(const std::string& text);

// One line per problem, each naming the file (relative to the folder).
std::vector<std::string> Lint(const std::filesystem::path& folder, const Rules& rules);

// Lower-cased letters and digits only: "Who, me?!" and "who me" fold alike.
std::string Fold(const std::string& text);

}  // namespace cardlint
