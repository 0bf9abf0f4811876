/*
 * Looks up wording in the active language at each call and puts values into its marks.
 */
#include "house/texts.h"

#include "content/language_manager.h"

namespace house {

std::string Say(Text t) {
  return LanguageManager::GetInstance().GetOtherString(t);
}

std::string Fill(std::string pattern, std::string_view a, std::string_view b) {
  // "{0} of {1}" with "2" and "5" becomes "2 of {1}", then "2 of 5". The search resumes behind the
  // inserted text, so a value containing its own mark can not loop forever.
  for (auto [mark, with] : {std::pair{std::string_view("{0}"), a}, {"{1}", b}})
    for (size_t at = pattern.find(mark); at != std::string::npos;
         at = pattern.find(mark, at + with.size()))
      pattern.replace(at, mark.size(), with);
  return pattern;
}

std::string KindWord(Card c) {
  switch (c) {
    case Card::Dare:
      return Say(kKindDare);
    case Card::Go:
      return Say(kKindGo);
    case Card::Battle:
      return Say(kKindBattle);
    case Card::Mission:
      return Say(kKindMission);
    case Card::Mystery:
      return Say(kKindMystery);
    default:
      return Say(kKindTruth);
  }
}

}  // namespace house
