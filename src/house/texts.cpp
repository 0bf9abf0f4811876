/*
 * Fetches interface texts from the active language's "other" list and fills in their placeholders.
 */
#include "house/texts.h"

#include "content/language_manager.h"

namespace house {

std::string Say(Text t) {
  return LanguageManager::GetInstance().GetOtherString(t);
}

// Fill("{0} / {1}", "2", "5") gives "2 / 5". Each search resumes behind the inserted text, so a
// value containing its own mark cannot loop forever.
std::string Fill(std::string pattern, std::string_view a, std::string_view b) {
  for (auto [mark, with] : {std::pair{std::string_view("{0}"), a}, {"{1}", b}})
    for (size_t at = pattern.find(mark); at != std::string::npos;
         at = pattern.find(mark, at + with.size()))
      pattern.replace(at, mark.size(), with);
  return pattern;
}

std::string KindWord(Card c) {
  // Kinds without a case below get the same word as Truth.
  int32_t which = 22;
  switch (c) {
    case Card::Truth:
      which = 22;
      break;
    case Card::Dare:
      which = 23;
      break;
    case Card::Go:
      which = 24;
      break;
    case Card::Battle:
      which = 27;
      break;
    case Card::Mission:
      which = 29;
      break;
    case Card::Mystery:
      which = 30;
      break;
    default:
      break;
  }
  return LanguageManager::GetInstance().GetOtherString(which);
}

}  // namespace house
