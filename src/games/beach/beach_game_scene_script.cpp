#include "games/beach/beach_game_scene_script.h"

#include "content/language_manager.h"
#include "games/game_state_cards.h"

BeachGameSceneScript::BeachGameSceneScript()
    : DiceCardGame(
          TurnStage::Idle, GameStateNames(),
          {.game = Game::Beach,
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

void BeachGameSceneScript::Start() {
  WirePresenter();
  auto next = [this] { BackToIdle(); };
  AddGameStateCards(cards_, {.truthCard = truthCard,
                             .dareCard = dareCard,
                             .goCard = goCard,
                             .shotCard = shotCard,
                             .snitchCard = snitchCard,
                             .truthButton = truthButton,
                             .dareButton = dareButton,
                             .shotButton = shotButton,
                             .truthClip = TruthClip,
                             .dareClip = DareClip,
                             .goClip = GoClip,
                             .shotClip = ShotClip,
                             .snitchClip = SnitchClip,
                             .secondShotClip = SecondShotClip,
                             .after = next});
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
