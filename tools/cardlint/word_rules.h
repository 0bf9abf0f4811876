#pragma once
// Word rules for card texts: what a word list can tell about a card that is
// unsafe or unfair to play. A card must not ask anyone to message, call or
// post to people outside the room; touching another player needs their yes
// and a way out; drinking happens only as the game's own shot. A Go or Battle
// names who loses, and in the group games a Battle is group against group.
// Two cards of one list that share most of their words are one idea twice.
#include <set>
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

// One broken rule: its name and the word or phrase that gave it away (empty
// when the rule is broken by what the card leaves out).
struct WordProblem {
  std::string rule;
  std::string word;
};

// Every rule `text` breaks, for a card in `language` ("en" or "nl") from a
// list played in `mode`. A language without rules yields nothing.
std::vector<WordProblem> CheckWords(const std::string& text, const std::string& language,
                                    PlayMode mode);

// Every rule a card of `kind` breaks in how it is fought: a Go or Battle must
// name who loses, and where the players are split into Group 1 and Group 2
// (`groups`: Hen, Festival, Party) a Battle pits one group against the other,
// because the game then asks which group loses.
std::vector<WordProblem> CheckContest(const std::string& text, const std::string& language,
                                      const std::string& kind, bool groups);

// The words that carry a card's idea: its lower-cased words without numbers,
// the small words of `language` and the frame the cards of a kind all share
// (‘loses’, ‘Group 1 vs Group 2’, ‘or take a shot’, ‘until your next turn’).
std::set<std::string> ContentWords(const std::string& text, const std::string& language);

// Whether two cards of one list tell one idea twice: they share at least 60%
// of all their content words, or 80% of the shorter card's when it has four or
// more (‘Everyone points at the bride’ and ‘Everyone waves at the bride’).
bool NearRepeat(const std::set<std::string>& a, const std::set<std::string>& b);

}  // namespace cardlint
