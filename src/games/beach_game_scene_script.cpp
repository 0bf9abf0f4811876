/*
 * Describes the six Beach cards to the presenter cards_ and decides what follows when one has
 * left. A kind given to ShowKind goes to that card's Show method, the presenter animates it, and
 * CardOutComplete sets the game idle and arms the die again. The Snitch card does not end the
 * turn: one of its three buttons sends it away and brings in a second card, whose departure does.
 * Start reads the fields that Bind fills, so Bind must come first.
 */
#include "games/beach_game_scene_script.h"

#include "content/language_manager.h"
#include "engine/log.h"

BeachGameSceneScript::BeachGameSceneScript()
    : DiceCardGame(
          GameState::Idle,
          {.game = Game::Beach,
           .idle = GameState::Idle,
           .rolling = GameState::DiceRolling,
           .faces = {Card::Shot, Card::Snitch, Card::Go, Card::Truth, Card::Dare, Card::Battle},
           .cardDie = {{{Card::Truth, &truthTexture, "truthTexture"},
                        {Card::Go, &goTexture, "goTexture"},
                        {Card::Dare, &dareTexture, "dareTexture"},
                        {Card::Snitch, &snitchTexture, "snitchTexture"},
                        {Card::Shot, &shotTexture, "shotTexture"},
                        {Card::Battle, &battleTexture, "battleTexture"}}}}) {}

void BeachGameSceneScript::Bind(engine::FieldBinder& b) {
  // The two entries with a third value of true are the one-sided cards of the table below.
  BindCards(b, {{"truthCard", &truthCard},
                {"dareCard", &dareCard},
                {"goCard", &goCard},
                {"snitchCard", &snitchCard, true},
                {"shotCard", &shotCard, true},
                {"battleCard", &battleCard}});
  // All three buttons must be set before Start runs: it dereferences them to add handlers, and the
  // card table takes their nodes.
  b.Attached("truthButton", truthButton);
  b.Attached("dareButton", dareButton);
  b.Attached("shotButton", shotButton);
  b.Clip("DareClip", DareClip);
  b.Clip("TruthClip", TruthClip);
  b.Clip("GoClip", GoClip);
  b.Clip("ShotClip", ShotClip);
  b.Clip("SnitchClip", SnitchClip);
  b.Clip("SecondShotClip", SecondShotClip);
  BindDiceGame(b);
}

// Called from Start once the fields are bound, since the entries take card nodes, clip names and
// button nodes as they stand at that moment.
void BeachGameSceneScript::BuildCardTable() {
  auto& lm = LanguageManager::GetInstance();
  // Returns a function, not a string, so the active language is read each time a card asks for its
  // badge and not once when the table is built. The result is the prefix followed by the
  // language's name. Keeping the bare pointer is enough because the callers pass string literals,
  // which live as long as the program.
  auto badge = [&lm](const char* prefix) {
    return [&lm, prefix] { return prefix + std::string(LanguageName(lm.GetActiveLanguage())); };
  };
  auto S = [](GameState s) { return int32_t(s); };
  // No targetPicture is given, so the flip-in hides the badge on the text side. The text is drawn
  // by a function, so each showing draws anew.
  cards_.Add({.card = Card::Truth,
              .front = truthCard,
              .clipIn = TruthClip,
              .soundOut = true,
              .inState = S(GameState::Truth_IN),
              .displayingState = S(GameState::Displaying_Truth),
              .outState = S(GameState::Truth_OUT),
              .hide = [this] { HideTruth(); },
              .drawText = [&lm] { return lm.GetRandomTruthString(); }});
  cards_.Add({.card = Card::Dare,
              .front = dareCard,
              .clipIn = DareClip,
              .soundOut = true,
              .inState = S(GameState::Dare_IN),
              .displayingState = S(GameState::Displaying_Dare),
              .outState = S(GameState::Dare_OUT),
              .hide = [this] { HideDare(); },
              .drawText = [&lm] { return lm.GetRandomDareString(); }});
  // Go differs from Truth and Dare by its badge, which the flip-in asks for along with the text.
  cards_.Add({.card = Card::Go,
              .front = goCard,
              .clipIn = GoClip,
              .soundOut = true,
              .inState = S(GameState::Go_IN),
              .displayingState = S(GameState::Displaying_Go),
              .outState = S(GameState::Go_OUT),
              .hide = [this] { HideGo(); },
              .drawText = [&lm] { return lm.GetRandomGoString(); },
              .targetPicture = badge("shotPlayer-")});
  // Beach's Battle card is silent and can not be hurried.
  cards_.Add({.card = Card::Battle,
              .front = battleCard,
              .inState = S(GameState::Battle_IN),
              .displayingState = S(GameState::Displaying_Battle),
              .outState = S(GameState::Battle_OUT),
              .hurry = false,
              .hide = [this] { HideBattle(); },
              .drawText = [&lm] { return lm.GetRandomBattleString(); },
              .targetPicture = badge("shotGroup-")});
  // A one-sided card has no text side: it changes from its first picture to its second, with
  // secondClip as the sound of that change.
  cards_.Add({.card = Card::Shot,
              .family = CardFamily::OneSided,
              .front = shotCard,
              .clipIn = ShotClip,
              .inState = S(GameState::Shot_IN),
              .displayingState = S(GameState::Displaying_Shot),
              .outState = S(GameState::Shot_OUT),
              .hide = [this] { HideShot(); },
              .firstPicture = "ShotCard1",
              .secondPicture = "ShotCard2",
              .secondClip = SecondShotClip,
              .arrived = [this] { tweenCompleteShot(); }});
  // On display the Snitch card waits for one of its buttons, which belong to
  // its second picture.
  cards_.Add({.card = Card::Snitch,
              .family = CardFamily::OneSided,
              .front = snitchCard,
              .clipIn = SnitchClip,
              .inState = S(GameState::Snitch_IN),
              .displayingState = S(GameState::Displaying_Snitch),
              .outState = S(GameState::Snitch_OUT),
              .firstPicture = "SnitchPimpCard1-nobuttons",
              .secondPicture = "SnitchPimpCard2-nobuttons",
              .withSecondPicture = {&truthButton->node(), &dareButton->node(), &shotButton->node()},
              .arrived = [this] { tweenCompleteSnitch(); }});
}

// The card lists are switched to Beach before the die is armed, so no throw can draw a text from
// another game's lists.
void BeachGameSceneScript::Start() {
  WirePresenter();
  BuildCardTable();
  // 1. The Beach card lists.
  LanguageManager::GetInstance().SwitchGame(Game::Beach);
  // 2. The card-die, at rest, with a random kind.
  ResetCardDie();
  // 3. The Snitch card's buttons.
  truthButton->Released.Add([this](engine::Button& b) { truthButton_ButtonUpEvent(b); });
  dareButton->Released.Add([this](engine::Button& b) { dareButton_ButtonUpEvent(b); });
  shotButton->Released.Add([this](engine::Button& b) { shotButton_ButtonUpEvent(b); });
  // 4. No hint yet.
  HideHint();
  // 5. The die may be thrown a second from now.
  ActivateDiceAfterDelay(1.0f);
  // 6. The die's events.
  ListenToDie();
}

void BeachGameSceneScript::Update() {
  QuitOnBackKey();
  UpdateHint();
  // The Battle card can not be hurried and the Snitch card ignores taps: the
  // card table says so.
  TapCards();
}

// The card starts to move at once, with a delay of 0, unlike a card chosen on the Snitch card,
// which waits one second. Snitch is reached through the default branch, so any kind without a case
// of its own would also bring in the Snitch card.
void BeachGameSceneScript::ShowKind(Card c) {
  switch (c) {
    case Card::Truth:
      ShowTruth(0.0f);
      break;
    case Card::Dare:
      ShowDare(0.0f);
      break;
    case Card::Go:
      ShowGo(0.0f);
      break;
    case Card::Shot:
      ShowShot(0.0f);
      break;
    case Card::Battle:
      ShowBattle(0.0f);
      break;
    default:
      ShowSnitch();
      break;
  }
}

// The Snitch card's buttons act only while it is on display: a double tap or a
// second button while it flies out must not bring in two cards.
void BeachGameSceneScript::Choose(void (BeachGameSceneScript::*show)(float)) {
  if (audioEmitter) audioEmitter->PlayClick();
  // The Snitch card must leave before the chosen card is shown: both calls set the presenter's
  // current card, and the later one has to win. In the other order the Snitch card would be
  // current while it leaves, and a tap would act on it and not on the chosen card.
  HideSnitch();
  (this->*show)(1.0f);
}

void BeachGameSceneScript::truthButton_ButtonUpEvent(engine::Button&) {
  // Tested before the log and the click, so a release at the wrong moment leaves no trace. The
  // first accepted release moves the card out of its display phase, so a second one stops here.
  if (!cards_.OnDisplay(Card::Snitch)) return;
  engine::Log::Write("Click");
  Choose(&BeachGameSceneScript::ShowTruth);
}

void BeachGameSceneScript::dareButton_ButtonUpEvent(engine::Button&) {
  if (cards_.OnDisplay(Card::Snitch)) Choose(&BeachGameSceneScript::ShowDare);
}

// Shot is the one choice that brings in another one-sided card; it flies in where Truth and Dare
// flip.
void BeachGameSceneScript::shotButton_ButtonUpEvent(engine::Button&) {
  if (cards_.OnDisplay(Card::Snitch)) Choose(&BeachGameSceneScript::ShowShot);
}

// Runs when a card is fully out of view. Each kind that ends the turn must both set Idle and arm
// the die, or no new throw could follow.
void BeachGameSceneScript::CardOutComplete(Card c) {
  switch (c) {
    case Card::Truth:
    case Card::Dare:
    case Card::Go:
    case Card::Battle:
      gameState = GameState::Idle;
      ActivateDiceAfterDelay(1.0f);
      break;
    case Card::Shot:
      // The picture changes back one second from now, when the card is already out of view. The
      // die gets the same one-second delay, so the card is ready again by the next throw.
      cards_.PutBackFirstPicture(Card::Shot);
      gameState = GameState::Idle;
      ActivateDiceAfterDelay(1.0f);
      break;
    // Neither the state nor the die is touched: setting Idle here would free the die while the
    // chosen card is still coming in or on display.
    case Card::Snitch:
      // The chosen card has already taken the state.
      cards_.PutBackFirstPicture(Card::Snitch);
      break;
    default:
      break;
  }
}
