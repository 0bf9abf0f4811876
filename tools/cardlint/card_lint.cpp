/*
 * Walks a folder of JSON card lists and collects one line of text for each problem it finds. The
 * path of a file decides how it is judged: it yields the game, kind and language, and from these
 * the play mode for the word rules. Files are read in sorted order and their texts pass through a
 * chain of checks, where an early failure skips the later ones. Maps that outlive the single file
 * gather texts, list sizes and paths, so repeats across a game are caught on the way, and unpaired
 * or missing lists at the end.
 */
#include "card_lint.h"

#include <algorithm>
#include <map>
#include <set>

#include "content/card_file.h"
#include "content/escapes.h"
#include "engine/storage.h"
#include "engine/widgets.h"
#include "word_rules.h"

namespace fs = std::filesystem;

namespace cardlint {
namespace {

// Every list a game selects: game folder -> kinds, for each version folder.
struct GameLists {
  std::string game;
  // Empty for the game folder itself; otherwise it carries its own leading slash, since it is
  // pasted straight after the game name.
  std::vector<std::string> versions;
  std::vector<std::string> kinds;
};
const std::vector<GameLists> kRequired = {
    {"classic", {""}, {"truth", "dare", "go", "other"}},
    {"beach", {""}, {"truth", "dare", "go", "battle", "other"}},
    {"party", {""}, {"truth", "dare", "go", "battle", "other"}},
    {"hen", {"", "/dirty", "/noble"}, {"truth", "dare", "go", "battle", "other"}},
    {"festival", {"", "/dirty", "/noble"}, {"truth", "dare", "go", "battle", "other"}},
};

// "festival/dirty/go/go-en.json" -> game "festival", kind "go", language "en".
struct FileKey {
  std::string game, kind, language;
};
// Needs at least two slashes, so "beach/dare-en.json" is refused. For "beach/dare/dare-en.json"
// the game ends at the first slash, and the last dash and dot cut out "dare" and "en". Folders
// between game and kind are not checked here. The key can be partly right when the result is
// false, so use it only after true.
bool KeyOf(const std::string& rel, FileKey& k) {
  auto slash = rel.find('/');
  auto lastSlash = rel.rfind('/');
  auto dash = rel.rfind('-');
  auto dot = rel.rfind('.');
  if (slash == lastSlash || dash == std::string::npos || dash < lastSlash || dot < dash)
    return false;
  auto kindFolder = rel.rfind('/', lastSlash - 1);
  k.game = rel.substr(0, slash);
  k.kind = rel.substr(lastSlash + 1, dash - lastSlash - 1);
  k.language = rel.substr(dash + 1, dot - dash - 1);
  // The file must sit in the folder of its own kind: .../go/go-en.json.
  return rel.substr(kindFolder + 1, lastSlash - kindFolder - 1) == k.kind;
}

// Classic and Beach hand out shots, Party plays with jokers, and the versions
// of Hen and Festival pick one. Their unversioned lists are drawn in both
// modes: before the version is set, and whenever go and battle reload.
PlayMode ModeOf(const std::string& rel, const std::string& game) {
  if (game == "classic" || game == "beach") return PlayMode::Shots;
  if (game == "party") return PlayMode::Jokers;
  if (rel.find("/dirty/") != std::string::npos) return PlayMode::Shots;
  if (rel.find("/noble/") != std::string::npos) return PlayMode::Jokers;
  return PlayMode::Either;
}

}  // namespace

// Scans left to right and reports each fault, so one text can give several.
std::vector<std::string> CheckPlaceholders(const std::string& text) {
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '}') {
      out.push_back("a '}' that closes no placeholder");
      continue;
    }
    if (text[at] != '{') continue;
    size_t end = text.find('}', at);
    size_t next = text.find('{', at + 1);
    // Another '{' before the next '}' means this one was never closed. Only this brace is skipped,
    // so in "{a {player}" the inner placeholder is still read.
    if (end == std::string::npos || (next != std::string::npos && next < end)) {
      out.push_back("a '{' that opens no placeholder");
      continue;
    }
    std::string name = text.substr(at, end - at + 1);
    if (name != kPlayerPlaceholder)
      out.push_back("unknown placeholder " + name + " (only " + std::string(kPlayerPlaceholder) +
                    ")");
    // Jumps to the closing brace, which would otherwise be reported as a stray one.
    at = end;
  }
  return out;
}

// Counts each placeholder as the longest name: "{player} and {player} sing" is 26 characters as
// written and 42 as shown.
size_t ShownLength(const std::string& text) {
  size_t length = engine::Utf8Length(text);
  for (size_t at = text.find(kPlayerPlaceholder); at != std::string::npos;
       at = text.find(kPlayerPlaceholder, at + 1))
    length = length - kPlayerPlaceholder.size() + kLongestName;
  return length;
}

std::string Fold(const std::string& text) {
  std::string out;
  // Unsigned, because std::isalnum is undefined for negative char values.
  for (unsigned char c : text) {
    if (c >= 0x80)
      out += char(c);  // letters beyond ASCII stand for themselves
    else if (std::isalnum(c))
      out += char(std::tolower(c));
  }
  return out;
}

std::vector<std::string> Lint(const fs::path& folder, const Rules& rules) {
  std::vector<std::string> problems;
  // (game, language) -> folded text -> where it was first seen
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> seen;
  std::set<std::string> present;
  // "hen/go/go" -> language -> texts, for the pairs
  std::map<std::string, std::map<std::string, size_t>> counts;

  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives no files instead of an exception.
  for (auto& e : fs::recursive_directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the report stable and settles which of two equal
  // texts counts as the first.
  std::sort(files.begin(), files.end());

  for (auto& path : files) {
    std::string rel = fs::relative(path, folder).generic_string();
    // Noted before any check, so a misnamed or unreadable file is not reported as missing too.
    present.insert(rel);
    FileKey key;
    if (!KeyOf(rel, key)) {
      problems.push_back(rel + ": not named <game>[/<version>]/<kind>/<kind>-<lang>.json");
      continue;
    }
    auto bytes = engine::Storage::ReadFile(path);
    auto list = bytes ? content::ReadCardList(*bytes, rel) : std::nullopt;
    if (!list) {
      problems.push_back(rel + ": not a JSON array the game can read");
      continue;
    }
    // Counts every entry, even those that fail below, because pairing compares list lengths.
    counts[rel.substr(0, rel.rfind('-'))][key.language] = list->size();
    // The "other" lists skip the length, wording and repeat checks; their entries must still be
    // texts with valid escapes.
    bool isCards = key.kind != "other";
    const bool groups = key.game == "hen" || key.game == "festival" || key.game == "party";
    struct Idea {
      size_t index;
      std::string folded;
      std::set<std::string> words;
    };
    std::vector<Idea> ideas;
    if (isCards && list->size() < rules.minTexts)
      problems.push_back(rel + ": " + std::to_string(list->size()) + " texts, fewer than " +
                         std::to_string(rules.minTexts));
    for (size_t i = 0; i < list->size(); ++i) {
      std::string where = rel + " #" + std::to_string(i);
      if (!(*list)[i]) {
        problems.push_back(where + ": not a text (the game shows an empty card)");
        continue;
      }
      const std::string& raw = *(*list)[i];
      auto text = content::DecodeEscapes(raw);
      if (!text) {
        problems.push_back(where + ": an escape does not decode: " + raw);
        continue;
      }
      if (!raw.empty() && raw.back() == '\\')
        problems.push_back(where + ": ends with a backslash, which the game drops");
      if (!isCards) continue;
      // Text of punctuation alone, such as "  ?! ", folds to nothing; going on would make two such
      // cards repeats of each other.
      if (text->empty() || Fold(*text).empty()) {
        problems.push_back(where + ": empty text");
        continue;
      }
      for (auto& p : CheckPlaceholders(*text)) problems.push_back(where + ": " + p + ": " + *text);
      if (size_t length = ShownLength(*text); length > rules.maxLength)
        problems.push_back(where + ": " + std::to_string(length) + " characters, longer than " +
                           std::to_string(rules.maxLength));
      auto broken = CheckWords(*text, key.language, ModeOf(rel, key.game));
      for (auto& p : CheckContest(*text, key.language, key.kind, groups)) broken.push_back(p);
      for (auto& p : broken)
        problems.push_back(where + ": " + p.rule + (p.word.empty() ? "" : " (\"" + p.word + "\")") +
                           ": " + *text);
      const std::string folded = Fold(*text);
      auto& known = seen[{key.game, key.language}];
      // emplace keeps the first entry, so a third copy is also reported against the first.
      auto [it, fresh] = known.emplace(folded, where);
      if (!fresh) problems.push_back(where + ": repeats " + it->second + ": " + *text);
      // One idea told twice in a list; a plain repeat is reported above.
      Idea idea{i, folded, ContentWords(*text, key.language)};
      for (auto& other : ideas)
        if (other.folded != folded && NearRepeat(other.words, idea.words))
          problems.push_back(where + ": nearly repeats #" + std::to_string(other.index) + ": " +
                             *text);
      // Added after the comparison, so a text never meets itself; the list starts afresh with each
      // file.
      ideas.push_back(std::move(idea));
    }
  }

  // A list with one language has nothing to compare; its absent partner is left to the check for
  // required lists.
  if (rules.pairsInStep)
    for (auto& [list, byLanguage] : counts)
      if (byLanguage.count("en") && byLanguage.count("nl") && byLanguage["en"] != byLanguage["nl"])
        problems.push_back(list +
                           "-nl.json: pairs out of step: " + std::to_string(byLanguage["nl"]) +
                           " nl, " + std::to_string(byLanguage["en"]) + " en");

  if (rules.requireAllLists)
    for (auto& g : kRequired)
      for (auto& v : g.versions)
        for (auto& kind : g.kinds)
          for (const char* lang : {"en", "nl"}) {
            // Must match the relative paths gathered above, as in "hen" + "/dirty" +
            // "/go/go-en.json".
            std::string rel = g.game + v + "/" + kind + "/" + kind + "-" + lang + ".json";
            if (!present.count(rel)) problems.push_back(rel + ": missing");
          }
  return problems;
}

}  // namespace cardlint
