#pragma once
// The house rules' interface texts: their numbers in the "other" lists
// (assets/language_files/README.md lists them), and the few helpers that
// fill them in.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums.h"

namespace house {

enum Text : int32_t {
  kSettings = 58,
  kMyCards = 59,
  kCardsColumn = 60,
  kTimerColumn = 61,
  kBuiltIn = 62,
  kMixed = 63,
  kOwnOnly = 64,
  kOff = 65,
  kOn = 66,
  kNamePlayers = 67,
  kEasyRead = 68,
  kEasyReadExplained = 69,
  kSeconds = 70,  // "{0} s"
  kAddCard = 71,
  kEdit = 72,
  kDelete = 73,
  kSave = 74,
  kCancel = 75,
  kExport = 76,
  kImport = 77,
  kCardCount = 78,  // "{0} cards"
  kNoOwnCards = 79,
  kEditorHint = 80,
  kNeedsText = 81,
  kTooLong = 82,
  kAlreadyThere = 83,
  kListFull = 84,
  kNotSaved = 85,
  kSaved = 86,
  kFilePath = 87,
  kExported = 88,  // "{0}"
  kImported = 89,  // "{0}"
  kNotADeck = 90,
  kCannotRead = 91,
  kCannotWrite = 92,
  kNamesPrompt = 93,
  kPlay = 94,
  kNoOwnOfKind = 95,  // "{0}": the kind's word
  kYou = 96,          // {player} where nobody has a name
  kShareTitle = 97,
  kPage = 98,  // "{0} / {1}"
  kNamesExplained = 99,
  kOwnCardsExplained = 100,
  kTimerExplained = 101,
  kSure = 102,
  kUnreadableList = 103,
};

// The text of that number in the active language.
std::string Say(Text t);
// "{0}" (and "{1}") replaced.
std::string Fill(std::string pattern, std::string_view a, std::string_view b = {});

// The word of a card kind (TRUTH, MISSION...) in the active language.
std::string KindWord(Card c);

}  // namespace house
