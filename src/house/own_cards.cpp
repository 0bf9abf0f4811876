/*
 * Turns what a player types into card texts and keeps them in one file per game, list and
 * language. A text is expected to pass CleanCardText, then CheckCardText, before it is stored,
 * because Write checks neither. On the way out FileText and Encode build the file; on the way back
 * Read decodes it, and Entries encodes the result once more. No list is held in memory between
 * calls, so Read, Entries and Count go to the disk again each time.
 */
#include "house/own_cards.h"

#include <algorithm>

#include "content/card_file.h"
#include "content/escapes.h"
#include "content/manifest.h"
#include "core/games_table.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/widgets.h"

namespace fs = std::filesystem;

namespace house {
namespace {
// The text side as the game sets it (assets/STYLE.md), and as the easy-to-read
// mode sets it: font size, wrap width, height of the text box.
struct TextBox {
  int size, width, height;
};
constexpr TextBox kCardBox{46, 460, 500};
constexpr TextBox kEasyBox{60, 528, 576};
// {player} at its widest: a name as long as a name may be on a card.
constexpr std::string_view kWidestName = "MMMMMMM";

bool Fits(std::string_view text, const TextBox& box) {
  auto size = engine::Fonts::Measure("bold", box.size, text, box.width);
  return !size || (size->x <= box.width && size->y <= box.height);
}

// The search resumes behind the inserted name, so replaced text is not scanned again: "{player}
// sings" becomes "MMMMMMM sings".
std::string WithWidestName(std::string_view text) {
  std::string out(text);
  for (size_t at = out.find(kPlayerPlaceholder); at != std::string::npos;
       at = out.find(kPlayerPlaceholder, at + kWidestName.size()))
    out.replace(at, kPlayerPlaceholder.size(), kWidestName);
  return out;
}
}  // namespace

std::vector<OwnList> OwnListsOf(Game g) {
  const bool mysteryAndMission = TraitsOf(g).mysteryAndMission;
  // The keys also name the folder and file in FileOf, so they stay the same when the kind shown
  // differs. Renaming a key would leave lists already saved under the old one unread.
  std::vector<OwnList> lists = {{"truth", mysteryAndMission ? Card::Mystery : Card::Truth},
                                {"dare", mysteryAndMission ? Card::Mission : Card::Dare},
                                {"go", Card::Go}};
  if (TraitsOf(g).battle) lists.push_back({"battle", Card::Battle});
  return lists;
}

Card CardOfList(Game g, std::string_view key) {
  for (auto& l : OwnListsOf(g))
    if (l.key == key) return l.card;
  return Card::Truth;
}

// A space is held back until a visible character follows, which drops leading and trailing spaces
// and joins runs: "  a \t b " gives "a b". The closing loop strips backslashes together with the
// spaces they uncover.
std::string CleanCardText(std::string_view typed) {
  std::string out;
  bool space = false;
  // Unsigned matters: as a negative char, a byte of a multi-byte UTF-8 character would pass the
  // control character test and be dropped.
  for (unsigned char c : typed) {
    if (c < 0x20 || c == 0x7F || c == ' ') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += char(c);
  }
  while (!out.empty() && (out.back() == '\\' || out.back() == ' ')) out.pop_back();
  return out;
}

TextProblem CheckCardText(std::string_view clean) {
  // Folding leaves nothing of a text made only of ASCII punctuation, so "?!" counts as empty too.
  if (FoldText(clean).empty()) return TextProblem::Empty;
  if (ShownLength(clean) > kMaxTextChars) return TextProblem::TooLong;
  std::string shown = WithWidestName(clean);
  if (!Fits(shown, kCardBox) || !Fits(shown, kEasyBox)) return TextProblem::TooLong;
  return TextProblem::None;
}

// Each placeholder trades its 8 characters for 16, so "{player} sings" counts as 22 instead of 14.
// The subtraction comes first but can not go below zero, since the placeholder is already part of
// the length.
size_t ShownLength(std::string_view text) {
  size_t length = engine::Utf8Length(text);
  for (size_t at = text.find(kPlayerPlaceholder); at != std::string::npos;
       at = text.find(kPlayerPlaceholder, at + 1))
    length = length - kPlayerPlaceholder.size() + kLongestName;
  return length;
}

// Folding covers ASCII only: "Sing, NOW!" becomes "singnow", while bytes from 0x80 up are kept as
// they are, so "É" and "é" stay different.
std::string FoldText(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x80)
      out += char(c);
    else if (std::isalnum(c))
      out += char(std::tolower(c));
  }
  return out;
}

fs::path OwnCards::Folder() {
  return engine::Storage::DataDir() / std::string(content::kOwnCardsFolder);
}

fs::path OwnCards::FileOf(Game g, std::string_view key, Language l) {
  std::string k(key);
  return Folder() / GameFolderName(g) / k / (k + "-" + std::string(LanguageName(l)) + ".json");
}

OwnCards::Texts OwnCards::Read(Game g, std::string_view key, Language l) {
  Texts out;
  auto path = FileOf(g, key, l);
  // A missing file is an ordinary empty list and stays readable; only a file that is there but
  // fails to load clears the flag, which Write relies on.
  if (!engine::Storage::FileExists(path)) return out;
  auto bytes = engine::Storage::ReadFile(path);
  auto list = bytes ? content::ReadCardList(*bytes, path.string()) : std::nullopt;
  if (!list) {
    engine::Log::Write("Own cards " + path.string() + " do not read; the list is left out");
    out.readable = false;
    return out;
  }
  for (auto& entry : *list) {
    auto text = entry ? content::DecodeEscapes(*entry) : std::nullopt;
    // Entries that are missing, do not decode or are empty are skipped while the list still counts
    // as readable, so an index into texts need not match the position in the file.
    if (text && !text->empty()) out.texts.push_back(std::move(*text));
  }
  return out;
}

// Only the backslash and the quote are escaped, so the text must already be free of control
// characters, as CleanCardText leaves it.
std::string OwnCards::Encode(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// The comma goes in front of each entry but the first, so none trails at the end. An empty list
// gives "[]" and a line break.
std::string OwnCards::FileText(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (size_t i = 0; i < texts.size(); ++i)
    out += std::string(i ? ",\n" : "\n") + "  \"" + Encode(texts[i]) + "\"";
  return out + (texts.empty() ? "]\n" : "\n]\n");
}

bool OwnCards::Write(Game g, std::string_view key, Language l,
                     const std::vector<std::string>& texts) {
  auto path = FileOf(g, key, l);
  // This has to come before the write below, which replaces the file the copy is taken from.
  if (engine::Storage::FileExists(path) && !Read(g, key, l).readable) {
    // Whatever is in it stays for whoever wants to look.
    std::error_code ec;
    fs::copy_file(path, fs::path(path.string() + ".broken"), fs::copy_options::overwrite_existing,
                  ec);
    engine::Log::Write("Kept the unreadable " + path.string() + " as " + path.string() + ".broken");
  }
  if (!engine::Storage::CreateDirectories(path.parent_path())) {
    engine::Log::Write("Could not make the folder for " + path.string());
    return false;
  }
  return engine::Storage::WriteFileAtomic(path, FileText(texts));
}

LanguageManager::CardList OwnCards::Entries(Game g, std::string_view key, Language l) {
  LanguageManager::CardList out;
  for (auto& t : Read(g, key, l).texts) out.push_back(Encode(t));
  return out;
}

// Reads six files for a game without a battle list and eight with one, so it is no call to make
// every frame. An unreadable list adds nothing.
size_t OwnCards::Count(Game g) {
  size_t n = 0;
  for (auto& list : OwnListsOf(g))
    for (Language l : {Language::en, Language::nl}) n += Read(g, list.key, l).texts.size();
  return n;
}

}  // namespace house
