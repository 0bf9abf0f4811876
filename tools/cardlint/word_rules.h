#pragma once
// Word rules for card texts: what a word list can tell about a card that is
// unsafe or unfair to play. A card must not ask anyone to message, call or
// post to people outside the room; touching another player needs their yes
// and a way out; drinking happens only as the game's own shot.
#include <string>
#include <vector>

namespace cardlint {

// How the lists of a game are played, which decides what a card may say
// about drinking.
enum class PlayMode {
  Shots,   // Classic, Beach and the dirty versions: the game hands out shots
  Jokers,  // Party and the noble versions: nobody drinks
  Either,  // the unversioned Hen and Festival lists, drawn in both modes
};

// One broken rule: its name and the word or phrase that gave it away.
struct WordProblem {
  std::string rule;
  std::string word;
};

// Every rule `text` breaks, for a card in `language` ("en" or "nl") from a
// list played in `mode`. A language without rules yields nothing.
std::vector<WordProblem> CheckWords(const std::string& text, const std::string& language,
                                    PlayMode mode);

}  // namespace cardlint
