/*
 * Registers five cards with a CardPresenter, each as one record that ties a node, its clips and
 * its pictures to three state numbers: coming in, on display and going out. The GameState values
 * are cast to int32_t for these records. Texts and the language badge are passed as callbacks, so
 * they are looked up when called, not when the cards are added. The hide and arrived callbacks
 * lead back into the same presenter.
 */
#include "games/game_state_cards.h"

#include "content/language_manager.h"
#include "games/game_state.h"

// The language is read each time the returned function runs, so a change of language after set-up
// is followed. Just the pointer is captured, so prefix must outlive the function, as a string
// literal does.
std::function<std::string()> BadgeInLanguage(const char* prefix) {
  return [prefix] {
    return prefix + std::string(LanguageName(LanguageManager::GetInstance().GetActiveLanguage()));
  };
}

// The callbacks hold cards by reference, so the presenter must stay alive at the same address for
// as long as they can run.
void AddGameStateCards(CardPresenter& cards, const GameStateCardObjects& o) {
  auto& lm = LanguageManager::GetInstance();
  auto S = [](GameState s) { return int32_t(s); };
  cards.Add({.card = Card::Truth,
             .front = o.truthCard,
             .clipIn = o.truthClip,
             .soundOut = true,
             .inState = S(GameState::Truth_IN),
             .displayingState = S(GameState::Displaying_Truth),
             .outState = S(GameState::Truth_OUT),
             .hide = [&cards] { cards.Depart(Card::Truth); },
             .drawText = [&lm] { return lm.GetRandomTruthString(); }});
  cards.Add({.card = Card::Dare,
             .front = o.dareCard,
             .clipIn = o.dareClip,
             .soundOut = true,
             .inState = S(GameState::Dare_IN),
             .displayingState = S(GameState::Displaying_Dare),
             .outState = S(GameState::Dare_OUT),
             .hide = [&cards] { cards.Depart(Card::Dare); },
             .drawText = [&lm] { return lm.GetRandomDareString(); }});
  cards.Add({.card = Card::Go,
             .front = o.goCard,
             .clipIn = o.goClip,
             .soundOut = true,
             .inState = S(GameState::Go_IN),
             .displayingState = S(GameState::Displaying_Go),
             .outState = S(GameState::Go_OUT),
             .hide = [&cards] { cards.Depart(Card::Go); },
             .drawText = [&lm] { return lm.GetRandomGoString(); },
             .targetPicture = BadgeInLanguage("shotPlayer-")});
  // Unlike the three cards above, this one draws no text and leaves by FlyOut instead of Depart.
  cards.Add({.card = Card::Shot,
             .family = CardFamily::OneSided,
             .front = o.shotCard,
             .clipIn = o.shotClip,
             .inState = S(GameState::Shot_IN),
             .displayingState = S(GameState::Displaying_Shot),
             .outState = S(GameState::Shot_OUT),
             .hide = [&cards] { cards.FlyOut(Card::Shot); },
             .firstPicture = "ShotCard1",
             .secondPicture = "ShotCard2",
             .secondClip = o.secondShotClip,
             .arrived = [&cards] { cards.Arrived(Card::Shot); }});
  // On display the Snitch card waits for one of its buttons: no hide.
  cards.Add({.card = Card::Snitch,
             .family = CardFamily::OneSided,
             .front = o.snitchCard,
             .clipIn = o.snitchClip,
             .inState = S(GameState::Snitch_IN),
             .displayingState = S(GameState::Displaying_Snitch),
             .outState = S(GameState::Snitch_OUT),
             .firstPicture = "SnitchPimpCard1-nobuttons",
             .secondPicture = "SnitchPimpCard2-nobuttons",
             .withSecondPicture = o.snitchButtons,
             .arrived = [&cards] { cards.Arrived(Card::Snitch); }});
}
