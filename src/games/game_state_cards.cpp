/*
 * Supplies the card set of games whose state is GameState: the state names, the layout fields and
 * the presenter's table of kinds. BindGameStateCards must come before AddGameStateCards, which
 * copies the bound nodes, clips and buttons into the table, so a field bound later would not reach
 * it. The texts and badges are functions instead, worked out when they are called.
 */
#include "games/game_state_cards.h"

#include "content/language_manager.h"
#include "content/text_ids.h"
#include "games/dice_card_game.h"

// The language is read at each call, so a change between two cards is followed. Only the pointer
// to prefix is kept, so pass a string literal or something that lives as long as the returned
// function.
std::function<std::string()> BadgeInLanguage(const char* prefix) {
  return [prefix] {
    return prefix + std::string(LanguageName(LanguageManager::GetInstance().GetActiveLanguage()));
  };
}

const StateNames<GameState>& GameStateNames() {
  using S = GameState;
  // Built once, at the first call, so the returned reference stays valid for later callers.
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

template <typename Base>
void GameStateCards<Base>::BindGameStateCards(engine::FieldBinder& b) {
  // Each pair holds the address of a member, so binding through *out fills the member itself
  // although the pair is a copy.
  for (auto [field, out] : {std::pair{"truthCard", &truthCard},
                            {"dareCard", &dareCard},
                            {"goCard", &goCard},
                            {"shotCard", &shotCard},
                            {"snitchCard", &snitchCard}})
    b.Object(field, *out);
  // Runs after the binding above because it reads the bound nodes; a null card is skipped here.
  for (engine::Node* oneSided : {shotCard, snitchCard})
    if (oneSided &&
        !(oneSided->FindChild("Sprite") && oneSided->FindChild("Sprite")->Get<engine::Sprite>()))
      b.Error("card '" + oneSided->name + "' has no child \"Sprite\" with a picture");
  b.Attached("truthButton", truthButton);
  b.Attached("dareButton", dareButton);
  b.Attached("shotButton", shotButton);
  for (auto [field, out] : {std::pair{"TruthClip", &TruthClip},
                            {"DareClip", &DareClip},
                            {"GoClip", &GoClip},
                            {"ShotClip", &ShotClip},
                            {"SnitchClip", &SnitchClip},
                            {"SecondShotClip", &SecondShotClip}})
    b.Clip(field, *out);
}

// Truth, Dare, Go and Shot each get their own copy of after. Snitch gets none: its buttons bring
// another card in its place, and that card's after carries the game on, so the turn does not end
// as Snitch leaves.
template <typename Base>
void GameStateCards<Base>::AddGameStateCards(std::function<void()> after, bool clickOnChoice) {
  auto& lm = LanguageManager::GetInstance();
  // A helper for the two-sided kinds, which differ only in front, clip, text and badge. It
  // captures by reference and is used only within this call; what the table keeps are the copied
  // or moved values.
  auto text = [&](Card c, engine::Node* front, const std::string& clip,
                  std::function<std::string()> draw, std::function<std::string()> badge = {}) {
    this->cards_.Add({.card = c,
                      .front = front,
                      .clipIn = clip,
                      .soundOut = true,
                      .after = after,
                      .drawText = std::move(draw),
                      .targetPicture = std::move(badge)});
  };
  // The text is drawn when the function is called, not here, so the same card can bring a
  // different text each time.
  text(Card::Truth, truthCard, TruthClip, [&lm] { return lm.GetRandomTruthString(); });
  text(Card::Dare, dareCard, DareClip, [&lm] { return lm.GetRandomDareString(); });
  // The only text card here with a target badge: its picture name is "shotPlayer-" followed by the
  // active language's name.
  text(
      Card::Go, goCard, GoClip, [&lm] { return lm.GetRandomGoString(); },
      BadgeInLanguage("shotPlayer-"));
  // One-sided, so it has two pictures and a caption in place of a drawn text, and SecondShotClip
  // sounds with the second picture.
  this->cards_.Add({.card = Card::Shot,
                    .family = CardFamily::OneSided,
                    .front = shotCard,
                    .clipIn = ShotClip,
                    .after = after,
                    .firstPicture = "ShotCard1",
                    .secondPicture = "ShotCard2",
                    .secondClip = SecondShotClip,
                    .caption = CardCaption(text::kKindShot, text::kShotCaption)});
  // Once a choice is made the chosen card has taken the Snitch card's place.
  this->cards_.Add({.card = Card::Snitch,
                    .family = CardFamily::OneSided,
                    .front = snitchCard,
                    .clipIn = SnitchClip,
                    .firstPicture = "SnitchPimpCard1-nobuttons",
                    .secondPicture = "SnitchPimpCard2-nobuttons",
                    .caption = CardCaption(text::kKindSnitch, text::kSnitchLine),
                    .choices = {{truthButton, Card::Truth, "Click"},
                                {dareButton, Card::Dare},
                                {shotButton, Card::Shot}},
                    .clickOnChoice = clickOnChoice});
}

// Both bases need a line here because the member templates are defined in this source file: one
// for games with the thrown die, one for card games without it.
template class GameStateCards<DiceCardGame<GameState>>;
template class GameStateCards<CardGame<GameState>>;
