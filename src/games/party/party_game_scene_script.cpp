#include "games/party/party_game_scene_script.h"

#include "content/language_manager.h"
#include "engine/input.h"

using S = PartyGameState;

namespace {
PlayerManager& Roster() {
  return PlayerManager::GetInstance();
}
}  // namespace

PartyGameSceneScript::PartyGameSceneScript()
    : GroupDiceGame(S::NumberOfPlayers,
                    {.game = Game::Party,
                     .idle = S::Idle,
                     .rolling = S::DiceRolling,
                     .faces = {Card::Double, Card::Battle, Card::Go, Card::Mission, Card::Mystery,
                               Card::Trouble},
                     .cardDie = {{{Card::Mystery, &mysteryTexture, "mysteryTexture"},
                                  {Card::Go, &goTexture, "goTexture"},
                                  {Card::Trouble, &troubleTexture, "troubleTexture"},
                                  {Card::Double, &doubleTexture, "doubleTexture"},
                                  {Card::Mission, &missionTexture, "missionTexture"},
                                  {Card::Battle, &battleTexture, "battleTexture"}}}},
                    {.maxPlayers = 8,
                     .perRow = 4,
                     .targetScale = 600.0f,
                     .targetHeight = -1.0f,
                     .containerAt = {0.0f, 0.0f, -1.0f},
                     .modeDialog = false,
                     .payAJokerAtOpen = true,
                     .highlightAnyMode = true,
                     .jokerOrShots = S::NumberOfPlayers,  // no mode choice
                     .numberOfPlayers = S::NumberOfPlayers,
                     .chooseCharacter = S::ChooseCharacter,
                     .chooseLosingPlayer = S::ChooseLosingPlayer,
                     .chooseLosingGroup = S::ChooseLosingGroup,
                     .payable = {Card::Mystery, Card::Mission}}) {}

void PartyGameSceneScript::Bind(engine::FieldBinder& b) {
  BindCards(b, {{"mysteryCard", &mysteryCard},
                {"missionCard", &missionCard},
                {"goCard", &goCard},
                {"battleCard", &battleCard}});
  b.Attached("missionButton", missionButton);
  b.Attached("mysteryButton", mysteryButton);
  b.Attached("troubleButton", troubleButton);
  b.Clip("MysteryClip", MysteryClip);
  b.Clip("MissionClip", MissionClip);
  b.Clip("GoClip", GoClip);
  BindDiceGame(b);
  BindGroupLayer(b);
}

void PartyGameSceneScript::BuildCardTable() {
  auto& lm = LanguageManager::GetInstance();
  auto badge = [&lm](const char* prefix) {
    return [&lm, prefix] { return prefix + std::string(LanguageName(lm.GetActiveLanguage())); };
  };
  auto two = [this](Card c, engine::Node* front, std::string clip, S in, S shown, S out, bool hurry,
                    std::function<void()> hide, std::function<std::string()> text,
                    std::function<std::string()> target) {
    cards_.Add({.card = c,
                .front = front,
                .clipIn = std::move(clip),
                .soundOut = true,
                .inState = int32_t(in),
                .displayingState = int32_t(shown),
                .outState = int32_t(out),
                .hurry = hurry,
                .hide = std::move(hide),
                .drawText = std::move(text),
                .targetPicture = std::move(target)});
  };
  two(
      Card::Mystery, mysteryCard, MysteryClip, S::Mystery_IN, S::Displaying_Mystery, S::Mystery_OUT,
      true, [this] { HideMystery(); }, [&lm] { return lm.GetRandomTruthString(); }, {});
  two(
      Card::Mission, missionCard, MissionClip, S::Mission_IN, S::Displaying_Mission, S::Mission_OUT,
      true, [this] { HideMission(); }, [&lm] { return lm.GetRandomDareString(); }, {});
  two(
      Card::Go, goCard, GoClip, S::Go_IN, S::Displaying_Go, S::Go_OUT, true, [this] { HideGo(); },
      [&lm] { return lm.GetRandomGoString(); }, badge("jokerPlayer-"));
  // Party has no sound of its own for Battle: it comes in with the Mission
  // sound, and always takes its full time.
  two(
      Card::Battle, battleCard, MissionClip, S::Battle_IN, S::Displaying_Battle, S::Battle_OUT,
      false, [this] { HideBattle(); }, [&lm] { return lm.GetRandomBattleString(); },
      badge("jokerGroup-"));
  // Trouble and Double are panels, not cards: a tap closes them.
  cards_.Add({.card = Card::Trouble,
              .family = CardFamily::OneSided,
              .inState = int32_t(S::Trouble_IN),
              .displayingState = int32_t(S::Displaying_Trouble),
              .outState = int32_t(S::Trouble_OUT),
              .hide = [this] { HideTrouble(); }});
  cards_.Add({.card = Card::Double,
              .family = CardFamily::OneSided,
              .inState = int32_t(S::Double_IN),
              .displayingState = int32_t(S::Displaying_Double),
              .outState = int32_t(S::Double_OUT),
              .hide = [this] { HideDouble(); }});
}

void PartyGameSceneScript::Start() {
  WirePresenter();
  BuildCardTable();
  // The die stays locked until the players are set.
  if (swipeControl) swipeControl->isDiceThrowable = false;
  // 1. The Party lists, in the active language; the version is left alone.
  auto& lm = LanguageManager::GetInstance();
  if (lm.GetGame() != Game::Party) lm.SwitchGame(Game::Party);
  // 2, 3.
  Roster().Reset();
  ResetCardDie();
  // 4. The buttons.
  missionButton->Released.Add([this](engine::Button& b) { missionButton_ButtonUpEvent(b); });
  mysteryButton->Released.Add([this](engine::Button& b) { mysteryButton_ButtonUpEvent(b); });
  troubleButton->Released.Add([this](engine::Button& b) { troubleButton_ButtonUpEvent(b); });
  WireGroupButtons();
  // 5, 6. Pay-a-joker from the start; Shots as the mode, played with jokers.
  Roster().SetGameMode(GameMode::Shots);
  Roster().SetMaxPlayers(group_.maxPlayers);
  // 5, 7, 8, 9. Rows hidden, avatars mapped, the panels out of view.
  OpenGroupLayer();
  // 10, 11.
  HideHint();
  ListenToDie();
}

void PartyGameSceneScript::Update() {
  QuitOnBackKey();
  UpdateHint();
  HighlightCurrentPlayer();
  if (!PressOnPanelButton()) TapCardsAndNotePayment();
  CharacterChoiceStep();
}

bool PartyGameSceneScript::PressOnPanelButton() const {
  if (!engine::Input::PointerPressed() || !engine::Input::PressOnButton()) return false;
  for (engine::Button* b : {missionButton, mysteryButton, troubleButton})
    if (b && b->IsDown()) return true;
  return false;
}

void PartyGameSceneScript::ShowKind(Card c) {
  switch (c) {
    case Card::Go:
      ShowGo(0.0f);
      break;
    case Card::Battle:
      ShowBattle(0.0f);
      break;
    case Card::Trouble:
      ShowTrouble();
      break;
    case Card::Mission:
      ShowMission(0.0f);
      break;
    case Card::Mystery:
      ShowMystery(0.0f);
      break;
    default:
      ShowDouble();
      break;
  }
}

void PartyGameSceneScript::ShowMystery(float delay) {
  cards_.FlipIn(Card::Mystery, delay);
  ShowPayAJoker(true);
}

void PartyGameSceneScript::ShowMission(float delay) {
  cards_.FlipIn(Card::Mission, delay);
  ShowPayAJoker(true);
}

void PartyGameSceneScript::ShowGo(float delay) {
  cards_.FlipIn(Card::Go, delay);
  ShowPayAJoker(false);
}

void PartyGameSceneScript::ShowBattle(float delay) {
  cards_.FlipIn(Card::Battle, delay);
  ShowPayAJoker(false);
}

void PartyGameSceneScript::ShowTrouble(float) {
  LoseAJokerDialog(S::Displaying_Trouble);
}

void PartyGameSceneScript::ShowDouble() {
  WinAJokerDialog(S::Displaying_Double);
}

void PartyGameSceneScript::HideTrouble() {
  gameState = S::Idle;
  HideLoseJokerDialog();  // passes the turn
  ActivateDiceAfterDelay(1.0f);
}

void PartyGameSceneScript::HideDouble() {
  gameState = S::Idle;
  HideWinJokerDialog();  // passes the turn
  ActivateDiceAfterDelay(1.0f);
}

void PartyGameSceneScript::CardOutComplete(Card c) {
  switch (c) {
    case Card::Mystery:
    case Card::Mission:
      EndTurn();
      break;
    case Card::Go:
      ChooseLosingPlayer();
      break;
    case Card::Battle:
      ChooseLosingGroup();
      break;
    default:
      break;
  }
}

// The win-a-joker panel's buttons act once, while it is shown: the panel goes
// (the turn passes), and the next player plays the chosen card.
void PartyGameSceneScript::missionButton_ButtonUpEvent(engine::Button&) {
  if (!MayChoose()) return;
  if (audioEmitter) audioEmitter->PlayClick();
  HideDouble();
  ShowMission(1.0f);
}

void PartyGameSceneScript::mysteryButton_ButtonUpEvent(engine::Button&) {
  if (!MayChoose()) return;
  if (audioEmitter) audioEmitter->PlayClick();
  HideDouble();
  ShowMystery(1.0f);
}

void PartyGameSceneScript::troubleButton_ButtonUpEvent(engine::Button&) {
  if (!MayChoose()) return;
  if (audioEmitter) audioEmitter->PlayClick();
  HideDouble();
  ShowTrouble();
}
