#include "games/beach_game_scene_script.h"

#include <random>

#include "content/language_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/mesh.h"
#include "engine/model_animation.h"
#include "engine/random.h"

namespace {
constexpr const char* kCardDieClip = "Take 001";

// Die face - 1 -> card kind.
constexpr Card kFaceCards[6] = {Card::Shot,  Card::Snitch, Card::Go,
                                Card::Truth, Card::Dare,   Card::Battle};

engine::Mesh* MeshIn(engine::Node* n) {
  engine::Mesh* found = nullptr;
  if (n)
    n->Walk([&](engine::Node& at) {
      if (!found) found = at.Get<engine::Mesh>();
    });
  return found;
}
}  // namespace

void BeachGameSceneScript::Bind(engine::FieldBinder& b) {
  b.Picture("truthTexture", truthTexture);
  b.Picture("goTexture", goTexture);
  b.Picture("dareTexture", dareTexture);
  b.Picture("battleTexture", battleTexture);
  b.Picture("snitchTexture", snitchTexture);
  b.Picture("shotTexture", shotTexture);
  b.Object("dice", dice);
  if (dice && !dice->Get<engine::ModelAnimation>())
    b.Error("the card-die '" + dice->name + "' has no animation");
  if (dice && !MeshIn(dice)) b.Error("the card-die '" + dice->name + "' has no mesh");
  for (auto [field, out] : {std::pair{"truthCard", &truthCard},
                            {"dareCard", &dareCard},
                            {"goCard", &goCard},
                            {"snitchCard", &snitchCard},
                            {"shotCard", &shotCard},
                            {"backSide", &backSide},
                            {"battleCard", &battleCard}})
    b.Object(field, *out);
  for (engine::Node* oneSided : {shotCard, snitchCard})
    if (oneSided &&
        !(oneSided->FindChild("Sprite") && oneSided->FindChild("Sprite")->Get<engine::Sprite>()))
      b.Error("card '" + oneSided->name + "' has no child \"Sprite\" with a picture");
  b.Attached("backsideTarget", backsideTarget);
  b.Attached("truthButton", truthButton);
  b.Attached("dareButton", dareButton);
  b.Attached("shotButton", shotButton);
  b.Clip("DareClip", DareClip);
  b.Clip("TruthClip", TruthClip);
  b.Clip("GoClip", GoClip);
  b.Clip("ShotClip", ShotClip);
  b.Clip("SnitchClip", SnitchClip);
  b.Clip("SecondShotClip", SecondShotClip);
  b.Clip("DiceClip", DiceClip);
  b.Attached("cardText", cardText);
  b.Object("audioEmitter", audioNode_);
  b.Object("tapToRollSprite", tapToRollSprite);
  b.Object("swipeControl", swipeControlNode_);
  // Behaviours step in layout order. The game must step before the die control,
  // so that a press in the frame the die stops is not also taken as a tap on
  // the card that the stop brings in.
  if (!b.screen().FindBehaviours<DiceSwipeControl>().empty())
    b.Error("the game controller must come before the die control in the layout");
}

void BeachGameSceneScript::BuildCardTable() {
  auto& lm = LanguageManager::GetInstance();
  auto language = [&lm] { return std::string(LanguageName(lm.GetActiveLanguage())); };
  auto S = [](GameState s) { return int32_t(s); };
  auto two = [&](Card c, engine::Node* front, std::string clip, bool soundOut, GameState in,
                 GameState shown, GameState out, std::function<std::string()> text,
                 std::function<std::string()> target, std::function<void()> hide) {
    CardKind k;
    k.card = c;
    k.family = CardFamily::TwoSided;
    k.front = front;
    k.clipIn = std::move(clip);
    k.soundOut = soundOut;
    k.inState = S(in);
    k.displayingState = S(shown);
    k.outState = S(out);
    k.drawText = std::move(text);
    k.targetPicture = std::move(target);
    k.hide = std::move(hide);
    // The Battle card can not be hurried on Beach.
    k.hurry = c != Card::Battle;
    cards_.Add(std::move(k));
  };
  two(
      Card::Truth, truthCard, TruthClip, true, GameState::Truth_IN, GameState::Displaying_Truth,
      GameState::Truth_OUT, [&lm] { return lm.GetRandomTruthString(); }, {},
      [this] { HideTruth(); });
  two(
      Card::Dare, dareCard, DareClip, true, GameState::Dare_IN, GameState::Displaying_Dare,
      GameState::Dare_OUT, [&lm] { return lm.GetRandomDareString(); }, {}, [this] { HideDare(); });
  two(
      Card::Go, goCard, GoClip, true, GameState::Go_IN, GameState::Displaying_Go, GameState::Go_OUT,
      [&lm] { return lm.GetRandomGoString(); }, [language] { return "shotPlayer-" + language(); },
      [this] { HideGo(); });
  two(
      Card::Battle, battleCard, "", false, GameState::Battle_IN, GameState::Displaying_Battle,
      GameState::Battle_OUT, [&lm] { return lm.GetRandomBattleString(); },
      [language] { return "shotGroup-" + language(); }, [this] { HideBattle(); });

  CardKind shot;
  shot.card = Card::Shot;
  shot.family = CardFamily::OneSided;
  shot.front = shotCard;
  shot.clipIn = ShotClip;
  shot.inState = S(GameState::Shot_IN);
  shot.displayingState = S(GameState::Displaying_Shot);
  shot.outState = S(GameState::Shot_OUT);
  shot.arrived = [this] { tweenCompleteShot(); };
  shot.hide = [this] { HideShot(); };
  cards_.Add(std::move(shot));

  CardKind snitch;
  snitch.card = Card::Snitch;
  snitch.family = CardFamily::OneSided;
  snitch.front = snitchCard;
  snitch.clipIn = SnitchClip;
  snitch.inState = S(GameState::Snitch_IN);
  snitch.displayingState = S(GameState::Displaying_Snitch);
  snitch.outState = S(GameState::Snitch_OUT);
  snitch.arrived = [this] { tweenCompleteSnitch(); };
  // On display it waits for one of its buttons: no hide by tap.
  cards_.Add(std::move(snitch));
}

void BeachGameSceneScript::Start() {
  swipeControl = screen().BehaviourOn<DiceSwipeControl>(swipeControlNode_);
  audioEmitter = screen().BehaviourOn<AudioEmitter>(audioNode_);
  if (!swipeControl)
    engine::Log::Write("Beach: no die control on '" + swipeControlNode_->name + "'");
  cards_.SetTextSide(backSide, cardText, backsideTarget);
  cards_.SetAudio(audioEmitter);
  cards_.SetState([this] { return int32_t(gameState); },
                  [this](int32_t s) { gameState = GameState(s); });
  cards_.SetCompletions([this](Card c) { CardInComplete(c); },
                        [this](Card c) { CardOutComplete(c); });
  // A die thrown before the start-up release (the control allows a throw from
  // its creation) must not be re-armed while it rolls: release it only in Idle.
  cards_.SetDice(swipeControl, [this] { return gameState == GameState::Idle; });
  BuildCardTable();

  // 1. The Beach card lists.
  LanguageManager::GetInstance().SwitchGame(Game::Beach);
  // 2. The card-die, at rest, with a random kind.
  if (auto* anim = dice->Get<engine::ModelAnimation>()) {
    if (auto* st = anim->State(kCardDieClip)) {
      st->time = 0.0f;
      st->speed = 2.25f;
    }
    anim->Sample();
    anim->Stop(kCardDieClip);
  }
  SetCardDiePicture(GetRandomTexture());
  // 3. The Snitch card's buttons.
  truthButton->Released.Add([this](engine::Button& b) { truthButton_ButtonUpEvent(b); });
  dareButton->Released.Add([this](engine::Button& b) { dareButton_ButtonUpEvent(b); });
  shotButton->Released.Add([this](engine::Button& b) { shotButton_ButtonUpEvent(b); });
  // The buttons belong to the settled card's picture: hidden until it shows.
  ShowSnitchButtons(false);
  // 4. No hint yet.
  tapToRollSprite->SetActive(false);
  // 5. The die may be thrown a second from now.
  ActivateDiceAfterDelay(1.0f);
  // 6. The die's events.
  if (swipeControl) {
    swipeControl->DiceStopped.Add(
        [this](DiceSwipeControl& s, const DiceEventArgs& a) { DiceStopped(s, a); });
    swipeControl->DiceThrown.Add(
        [this](DiceSwipeControl& s, const DiceEventArgs& a) { DiceThrown(s, a); });
  }
}

void BeachGameSceneScript::Update() {
  if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();

  const bool throwable = swipeControl && swipeControl->isDiceThrowable;
  const bool shown = tapToRollSprite->activeSelf();
  if (throwable && !shown && gameState == GameState::Idle) tapToRollSprite->SetActive(true);
  if (!throwable && shown && gameState == GameState::DiceRolling) tapToRollSprite->SetActive(false);

  if (!engine::Input::PointerPressed()) return;
  switch (gameState) {
    case GameState::Dare_IN:
    case GameState::Truth_IN:
    case GameState::Go_IN:
    case GameState::Shot_IN:
    case GameState::Snitch_IN:
    case GameState::Dare_OUT:
    case GameState::Truth_OUT:
    case GameState::Go_OUT:
    case GameState::Shot_OUT:
    case GameState::Snitch_OUT:
      cards_.FinishAtOnce();
      break;
    case GameState::Displaying_Dare:
    case GameState::Displaying_Truth:
    case GameState::Displaying_Shot:
    case GameState::Displaying_Go:
    case GameState::Displaying_Battle:
      HideCurrentCard();
      break;
    default:  // Idle, Spinning, Displaying_Snitch, Battle_IN, Battle_OUT, DiceRolling
      break;
  }
}

void BeachGameSceneScript::DiceThrown(DiceSwipeControl&, const DiceEventArgs&) {
  engine::Log::Write("Dice has been thrown");
  gameState = GameState::DiceRolling;
}

void BeachGameSceneScript::DiceStopped(DiceSwipeControl&, const DiceEventArgs&) {
  if (gameState != GameState::DiceRolling) return;
  engine::Log::Write("Dice has stopped");
  ShowCard();
}

void BeachGameSceneScript::ShowCard() {
  const int face = swipeControl ? swipeControl->diceCount : 0;
  // No die (face 0): the card-die's kind.
  if (face >= 1 && face <= 6) card = kFaceCards[face - 1];
  switch (card) {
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
void BeachGameSceneScript::truthButton_ButtonUpEvent(engine::Button&) {
  if (gameState != GameState::Displaying_Snitch) return;
  engine::Log::Write("Click");
  if (audioEmitter) audioEmitter->PlayClick();
  HideSnitch();
  ShowTruth(1.0f);
}

void BeachGameSceneScript::dareButton_ButtonUpEvent(engine::Button&) {
  if (gameState != GameState::Displaying_Snitch) return;
  if (audioEmitter) audioEmitter->PlayClick();
  HideSnitch();
  ShowDare(1.0f);
}

void BeachGameSceneScript::shotButton_ButtonUpEvent(engine::Button&) {
  if (gameState != GameState::Displaying_Snitch) return;
  if (audioEmitter) audioEmitter->PlayClick();
  HideSnitch();
  ShowShot(1.0f);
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
      ChangeSpriteAfterSeconds(cards_.PictureOf(Card::Shot), "ShotCard1", 1.0f);
      gameState = GameState::Idle;
      ActivateDiceAfterDelay(1.0f);
      break;
    case Card::Snitch:
      // The chosen card has already taken the state.
      ShowSnitchButtons(false);
      ChangeSpriteAfterSeconds(cards_.PictureOf(Card::Snitch), "SnitchPimpCard1-nobuttons", 1.0f);
      break;
    default:
      break;
  }
}

void BeachGameSceneScript::tweenCompleteShot() {
  ChangeSpriteAfterSeconds(cards_.PictureOf(Card::Shot), "ShotCard2", 1.0f, SecondShotClip);
  gameState = GameState::Displaying_Shot;
}

void BeachGameSceneScript::tweenCompleteSnitch() {
  cards_.ChangeSpriteAfterSeconds(cards_.PictureOf(Card::Snitch), "SnitchPimpCard2-nobuttons", 1.0f,
                                  {}, [this] { ShowSnitchButtons(true); });
  gameState = GameState::Displaying_Snitch;
}

void BeachGameSceneScript::ShowSnitchButtons(bool on) {
  for (engine::Button* b : {truthButton, dareButton, shotButton})
    if (b) b->node().SetActive(on);
}

std::string BeachGameSceneScript::GetRandomTexture() {
  // A new generator each call, seeded from the one seeded source.
  std::mt19937 gen = engine::Random::NewGenerator();
  int r = std::uniform_int_distribution<int>(0, 5)(gen);
  static constexpr Card kinds[6] = {Card::Truth,  Card::Go,   Card::Dare,
                                    Card::Snitch, Card::Shot, Card::Battle};
  card = kinds[r];
  const std::string* pictures[6] = {&truthTexture,  &goTexture,   &dareTexture,
                                    &snitchTexture, &shotTexture, &battleTexture};
  return *pictures[r];
}

void BeachGameSceneScript::SetCardDiePicture(const std::string& picture) {
  if (auto* mesh = MeshIn(dice); mesh && !picture.empty()) mesh->material.SetMainPicture(picture);
}

void BeachGameSceneScript::ThrowDice() {
  if (auto* anim = dice->Get<engine::ModelAnimation>()) {
    if (auto* st = anim->State(kCardDieClip)) st->time = 0.0f;
    anim->Sample();
    anim->Stop(kCardDieClip);
    SetCardDiePicture(GetRandomTexture());
    anim->Play(kCardDieClip);
  }
  if (audioEmitter) audioEmitter->Play(DiceClip);
}

void RegisterGamesBehaviours() {
  engine::Layout::RegisterBehaviour("BeachGameSceneScript",
                                    [] { return std::make_unique<BeachGameSceneScript>(); });
}
