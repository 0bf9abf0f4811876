#pragma once
// The house rules' interface texts (content/text_ids.h names them), and the
// few helpers that fill them in.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/text_ids.h"
#include "core/enums.h"

namespace house {

// The house rules' texts are 58 to 103 of the one table.
using Text = text::Id;
using namespace text;

// The text of that number in the active language.
std::string Say(Text t);
// "{0}" (and "{1}") replaced.
std::string Fill(std::string pattern, std::string_view a, std::string_view b = {});

// The word of a card kind (TRUTH, MISSION...) in the active language.
std::string KindWord(Card c);

}  // namespace house
