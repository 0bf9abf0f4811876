#include "games/game_state_cards.h"

#include "content/language_manager.h"

std::function<std::string()> BadgeInLanguage(const char* prefix) {
  return [prefix] {
    return prefix + std::string(LanguageName(LanguageManager::GetInstance().GetActiveLanguage()));
  };
}

const StateNames<GameState>& GameStateNames() {
  using S = GameState;
  static const StateNames<GameState> names = {.stages = {{TurnStage::Idle, S::Idle},
                                                         {TurnStage::Rolling, S::DiceRolling},
                                                         {TurnStage::Spinning, S::Spinning}},
                                              .cards = {{Card::Truth, PG_CARD_STATES(S, Truth)},
                                                        {Card::Dare, PG_CARD_STATES(S, Dare)},
                                                        {Card::Go, PG_CARD_STATES(S, Go)},
                                                        {Card::Shot, PG_CARD_STATES(S, Shot)},
                                                        {Card::Snitch, PG_CARD_STATES(S, Snitch)},
                                                        {Card::Battle, PG_CARD_STATES(S, Battle)}}};
  return names;
}

void AddGameStateCards(CardPresenter& cards, const GameStateCardObjects& o) {
  auto& lm = LanguageManager::GetInstance();
  auto text = [&](Card c, engine::Node* front, const std::string& clip,
                  std::function<std::string()> draw, std::function<std::string()> badge = {}) {
    cards.Add({.card = c,
               .front = front,
               .clipIn = clip,
               .soundOut = true,
               .after = o.after,
               .drawText = std::move(draw),
               .targetPicture = std::move(badge)});
  };
  text(Card::Truth, o.truthCard, o.truthClip, [&lm] { return lm.GetRandomTruthString(); });
  text(Card::Dare, o.dareCard, o.dareClip, [&lm] { return lm.GetRandomDareString(); });
  text(
      Card::Go, o.goCard, o.goClip, [&lm] { return lm.GetRandomGoString(); },
      BadgeInLanguage("shotPlayer-"));
  cards.Add({.card = Card::Shot,
             .family = CardFamily::OneSided,
             .front = o.shotCard,
             .clipIn = o.shotClip,
             .after = o.after,
             .firstPicture = "ShotCard1",
             .secondPicture = "ShotCard2",
             .secondClip = o.secondShotClip});
  // Once a choice is made the chosen card has taken the Snitch card's place.
  cards.Add({.card = Card::Snitch,
             .family = CardFamily::OneSided,
             .front = o.snitchCard,
             .clipIn = o.snitchClip,
             .firstPicture = "SnitchPimpCard1-nobuttons",
             .secondPicture = "SnitchPimpCard2-nobuttons",
             .choices = {{o.truthButton, Card::Truth, "Click"},
                         {o.dareButton, Card::Dare},
                         {o.shotButton, Card::Shot}},
             .clickOnChoice = o.clickOnChoice});
}
