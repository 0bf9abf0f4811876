/*
 * Turns the stored own cards into one JSON document and merges such a document back into the
 * store. An import file is tested for size and read by ImportDeck, and its bytes then go to
 * ImportDeckText. That function first checks and collects every list, then merges them in memory
 * with what is stored, and only then writes. No list is written until the whole document has
 * passed its checks, and the old texts are kept at hand until the last write has succeeded.
 */
#include "house/deck_file.h"

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "content/text_encoding.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/text_input.h"
#include "house/house_settings.h"
#include "house/own_cards.h"

namespace house {
namespace {
using nlohmann::json;
// Serves as the key that identifies a deck and holds its version. Export and import share it, so
// after a change here the decks exported before are refused.
constexpr const char* kMarker = "partygame-deck";
constexpr int kDeckVersion = 1;
using ListId = std::tuple<Game, std::string, Language>;

// Rejects a text at its first control character, replacement character (U+FFFD) or character the
// bold font can not draw. An empty text passes, so emptiness has to be caught by CheckCardText.
bool Showable(const std::string& text) {
  for (char32_t c : engine::Utf8Decode(text))
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD || !engine::Fonts::Draws("bold", c))
      return false;
  return true;
}

// The reason goes to the log only; the caller gets the outcome with all counts at zero.
DeckResult NotADeck(const std::string& why) {
  engine::Log::Write("Not a deck of cards: " + why + "; nothing was imported");
  return {DeckResult::Outcome::NotADeck};
}
}  // namespace

std::filesystem::path DeckPath(std::string_view typed) {
  std::string p(typed);
  while (!p.empty() && p.front() == ' ') p.erase(p.begin());
  while (!p.empty() && p.back() == ' ') p.pop_back();
  // Only a lone ~ or ~/ is expanded: with HOME=/home/me, "~/a.json" becomes "/home/me/a.json",
  // because substr(1) keeps the slash. "~me/a.json" stays as typed, and so does any path when HOME
  // is not set.
  if (p == "~" || p.rfind("~/", 0) == 0)
    if (const char* home = std::getenv("HOME")) p = std::string(home) + p.substr(1);
  return p;
}

DeckResult ExportDeck(const std::filesystem::path& file) {
  json lists = json::array();
  size_t cards = 0;
  for (Game g : kGames)
    for (auto& l : OwnListsOf(g))
      for (Language lang : {Language::en, Language::nl}) {
        auto texts = OwnCards::Read(g, l.key, lang).texts;
        // Empty lists are left out. With no own cards at all the deck is still written, with an
        // empty "lists" array, which the import accepts.
        if (texts.empty()) continue;
        cards += texts.size();
        lists.push_back({{"game", GameFolderName(g)},
                         {"kind", l.key},
                         {"language", std::string(LanguageName(lang))},
                         {"texts", texts}});
      }
  json deck = {{kMarker, kDeckVersion}, {"lists", lists}};
  // With the replace handler, invalid UTF-8 in a text becomes U+FFFD; the default handler would
  // throw here.
  std::string text = deck.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  if (file.empty() || !engine::Storage::WriteFileAtomic(file, text)) {
    engine::Log::Write("Could not export the cards to " + file.string());
    return {DeckResult::Outcome::CannotWrite};
  }
  engine::Log::Write("Exported " + std::to_string(cards) + " own cards to " + file.string());
  return {DeckResult::Outcome::Exported, cards};
}

DeckResult ImportDeck(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing. The size is
  // tested before the read, so an oversized file is never loaded.
  auto size = std::filesystem::file_size(file, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    engine::Log::Write("Could not read the deck " + file.string());
    return {DeckResult::Outcome::CannotRead};
  }
  if (size > kMaxDeckBytes) return NotADeck(file.string() + " is larger than a deck can be");
  auto bytes = engine::Storage::ReadFile(file);
  if (!bytes) {
    engine::Log::Write("Could not read the deck " + file.string());
    return {DeckResult::Outcome::CannotRead};
  }
  return ImportDeckText(*bytes);
}

DeckResult ImportDeckText(std::string_view bytes) {
  // Tested again because this function can be called without ImportDeck and its size check.
  if (bytes.size() > kMaxDeckBytes) return NotADeck("larger than a deck can be");
  // With exceptions off, malformed JSON gives a discarded value. That is not an object, so the
  // next line refuses it.
  json deck = json::parse(content::BytesToUtf8(bytes).text, nullptr, false);
  if (!deck.is_object() || !deck.contains(kMarker)) return NotADeck("no \"partygame-deck\" mark");
  // Compared as read, not cut to an int: 4294967297 is no version 1.
  const auto& version = deck[kMarker];
  // A version written as 1.0 or "1" is refused too: the first is a float, the second a string.
  const bool known = (version.is_number_unsigned() && version.get<uint64_t>() == kDeckVersion) ||
                     (version.is_number_integer() && version.get<int64_t>() == kDeckVersion);
  if (!known) return NotADeck("a deck version this game does not know");
  if (!deck.contains("lists") || !deck["lists"].is_array()) return NotADeck("no \"lists\"");

  // Check the whole file before anything is touched.
  std::map<ListId, std::vector<std::string>> incoming;
  for (auto& l : deck["lists"]) {
    if (!l.is_object()) return NotADeck("a list that is not an object");
    // A missing field and one of another type both come back as an empty string, so get never
    // throws on them.
    auto str = [&](const char* key) {
      auto it = l.find(key);
      return it != l.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // ParseGame has the first say; the loop below it accepts the folder name, which is the
    // spelling ExportDeck writes.
    auto game = ParseGame(str("game"));
    if (!game) {
      // The game names as the files spell them.
      for (Game g : kGames)
        if (GameFolderName(g) == str("game")) game = g;
    }
    auto lang = ParseLanguage(str("language"));
    std::string kind = str("kind");
    bool known = false;
    if (game)
      for (auto& own : OwnListsOf(*game)) known = known || own.key == kind;
    if (!game || !lang || !known)
      return NotADeck("a list of an unknown game, kind or language (\"" + str("game") + "\", \"" +
                      kind + "\", \"" + str("language") + "\")");
    auto texts = l.find("texts");
    if (texts == l.end() || !texts->is_array()) return NotADeck("a list without texts");
    // Two entries for the same list end up in one vector, in file order, so they are merged and
    // limited as one list.
    auto& into = incoming[{*game, kind, *lang}];
    for (auto& t : *texts) {
      if (!t.is_string()) return NotADeck("a text that is not a string");
      into.push_back(t.get<std::string>());
    }
  }

  // Merge: what a list does not hold yet, as far as the list may grow.
  DeckResult result{DeckResult::Outcome::Imported};
  std::map<ListId, std::vector<std::string>> before, after;
  for (auto& [id, texts] : incoming) {
    auto& [g, key, lang] = id;
    auto stored = OwnCards::Read(g, key, lang).texts;
    // Holds the folded form of the stored texts and of those accepted so far, so a repeat within
    // the deck is dropped as well.
    std::set<std::string> seen;
    for (auto& s : stored) seen.insert(FoldText(s));
    auto merged = stored;
    for (auto& typed : texts) {
      std::string clean = CleanCardText(typed);
      // The editor's own filter: a text with a character the game can not
      // show (an emoji, another script, a control or direction mark) would
      // come up with empty boxes, so it stays out and is counted.
      if (!Showable(clean)) {
        ++result.skipped;
        ++result.unshowable;
        continue;
      }
      // The insert comes last on purpose: a text refused for its length or for a full list is not
      // remembered as seen.
      if (CheckCardText(clean) != TextProblem::None || merged.size() >= kMaxCardsPerList ||
          !seen.insert(FoldText(clean)).second) {
        ++result.skipped;
        continue;
      }
      merged.push_back(std::move(clean));
      ++result.cards;
    }
    // Merging only appends, so an equal size means nothing new came in and the list needs no
    // write.
    if (merged.size() == stored.size()) continue;
    before[id] = std::move(stored);
    after[id] = std::move(merged);
  }

  std::vector<ListId> written;
  for (auto& [id, texts] : after) {
    auto& [g, key, lang] = id;
    if (OwnCards::Write(g, key, lang, texts)) {
      written.push_back(id);
      continue;
    }
    // Put back what was written, so the import is all or nothing.
    for (auto& w : written) {
      auto& [wg, wkey, wlang] = w;
      OwnCards::Write(wg, wkey, wlang, before[w]);
    }
    engine::Log::Write("Could not store the imported cards; nothing was imported");
    // A fresh result, so the cards counted during the merge are not reported as imported.
    return {DeckResult::Outcome::CannotWrite};
  }
  engine::Log::Write("Imported " + std::to_string(result.cards) + " new own cards (" +
                     std::to_string(result.skipped) + " left out)");
  return result;
}

}  // namespace house
