#include "games/beach/beach_game_scene_script.h"

#include "content/language_manager.h"

BeachGameSceneScript::BeachGameSceneScript()
    : GameStateCards(TurnStage::Idle, GameStateNames(),
                     Rules{.game = Game::Beach,
                           .faces = {Card::Shot, Card::Snitch, Card::Go, Card::Truth, Card::Dare,
                                     Card::Battle},
                           .cardDie = {{{Card::Truth, &truthTexture, "truthTexture"},
                                        {Card::Go, &goTexture, "goTexture"},
                                        {Card::Dare, &dareTexture, "dareTexture"},
                                        {Card::Snitch, &snitchTexture, "snitchTexture"},
                                        {Card::Shot, &shotTexture, "shotTexture"},
                                        {Card::Battle, &battleTexture, "battleTexture"}}}}) {}

void BeachGameSceneScript::Bind(engine::FieldBinder& b) {
  BindGameStateCards(b);
  BindCards(b, {{"battleCard", &battleCard}});
  BindDiceGame(b);
}

void BeachGameSceneScript::Start() {
  WirePresenter();
  auto next = [this] { BackToIdle(); };
  AddGameStateCards(next, true);
  // Beach's Battle card is silent and can not be hurried.
  auto& lm = LanguageManager::GetInstance();
  cards_.Add({.card = Card::Battle,
              .front = battleCard,
              .hurry = false,
              .after = next,
              .drawText = [&lm] { return lm.GetRandomBattleString(); },
              .targetPicture = BadgeInLanguage("shotGroup-")});
  // 1. The Beach card lists.
  lm.SwitchGame(Game::Beach);
  // 2. The card-die, at rest, with a random kind.
  ResetCardDie();
  // 3. No hint yet.
  HideHint();
  // 4. The die may be thrown a second from now.
  ActivateDiceAfterDelay(1.0f);
  // 5. The die's events.
  ListenToDie();
}

void BeachGameSceneScript::Update() {
  QuitOnBackKey();
  UpdateHint();
  // The Battle card can not be hurried and the Snitch card waits for its
  // buttons: the card table says so.
  TapCards();
}
