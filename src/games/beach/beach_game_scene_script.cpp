#include "games/beach/beach_game_scene_script.h"

#include "content/language_manager.h"
#include "engine/log.h"
#include "games/game_state_cards.h"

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
  BindCards(b, {{"truthCard", &truthCard},
                {"dareCard", &dareCard},
                {"goCard", &goCard},
                {"snitchCard", &snitchCard, true},
                {"shotCard", &shotCard, true},
                {"battleCard", &battleCard}});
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

void BeachGameSceneScript::BuildCardTable() {
  AddGameStateCards(
      cards_, {.truthCard = truthCard,
               .dareCard = dareCard,
               .goCard = goCard,
               .shotCard = shotCard,
               .snitchCard = snitchCard,
               .snitchButtons = {&truthButton->node(), &dareButton->node(), &shotButton->node()},
               .truthClip = TruthClip,
               .dareClip = DareClip,
               .goClip = GoClip,
               .shotClip = ShotClip,
               .snitchClip = SnitchClip,
               .secondShotClip = SecondShotClip});
  // Beach's Battle card is silent and can not be hurried.
  auto& lm = LanguageManager::GetInstance();
  cards_.Add({.card = Card::Battle,
              .front = battleCard,
              .inState = int32_t(GameState::Battle_IN),
              .displayingState = int32_t(GameState::Displaying_Battle),
              .outState = int32_t(GameState::Battle_OUT),
              .hurry = false,
              .hide = [this] { HideBattle(); },
              .drawText = [&lm] { return lm.GetRandomBattleString(); },
              .targetPicture = BadgeInLanguage("shotGroup-")});
}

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
  HideSnitch();
  (this->*show)(1.0f);
}

void BeachGameSceneScript::truthButton_ButtonUpEvent(engine::Button&) {
  if (!cards_.OnDisplay(Card::Snitch)) return;
  engine::Log::Write("Click");
  Choose(&BeachGameSceneScript::ShowTruth);
}

void BeachGameSceneScript::dareButton_ButtonUpEvent(engine::Button&) {
  if (cards_.OnDisplay(Card::Snitch)) Choose(&BeachGameSceneScript::ShowDare);
}

void BeachGameSceneScript::shotButton_ButtonUpEvent(engine::Button&) {
  if (cards_.OnDisplay(Card::Snitch)) Choose(&BeachGameSceneScript::ShowShot);
}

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
      cards_.PutBackFirstPicture(Card::Shot);
      gameState = GameState::Idle;
      ActivateDiceAfterDelay(1.0f);
      break;
    case Card::Snitch:
      // The chosen card has already taken the state.
      cards_.PutBackFirstPicture(Card::Snitch);
      break;
    default:
      break;
  }
}
