#pragma once
// Own cards in play: the card-text store's list hook. Per game, by its switch,
// a list read for play is the built-in list, the built-in list with the
// game's own texts of that list and language added at its end, or the own
// texts alone. The store draws over the list as written (no repeats until
// the list runs out, then a reload, which mixes again). Own only, with no
// own texts in a list: the built-in list, and the player is told once (the
// first card of that list that comes up shows a notice).
#include <string>

#include "content/language_manager.h"

namespace house {

void MixOwnCards(const LanguageManager::ListContext& context, LanguageManager::CardList& list);

// The notice owed for a list played with built-in cards although the switch
// says own only: its kind's word, once per list and language in a run; empty
// when nothing is owed. Taking it marks it told.
std::string TakeNotice(Game g, std::string_view key, Language l);

// After own cards or a switch changed: the lists of the game in the store are
// read again, so the next card comes from what is stored now.
void ReloadCardLists();

// Forget the notices (tests).
void ResetNotices();

}  // namespace house
