#pragma once
// Checks a folder of card files the way the game reads them: every file must
// parse with the raw card-file reader, every text must decode, card texts must
// fit the card (a length limit), lists must be long enough, no text may repeat
// (near-duplicates after folding case and punctuation) within a game in one
// language, across all its kinds and versions, and every list a game selects
// must exist in both languages.
#include <filesystem>
#include <string>
#include <vector>

namespace cardlint {

struct Rules {
  size_t maxLength = 110;  // characters of a decoded card text
  size_t minTexts = 60;    // texts in every card list ("other" lists excluded)
  bool requireAllLists = true;
};

// One line per problem, each naming the file (relative to the folder).
std::vector<std::string> Lint(const std::filesystem::path& folder, const Rules& rules);

// Lower-cased letters and digits only: "Who, me?!" and "who me" fold alike.
std::string Fold(const std::string& text);

}  // namespace cardlint
