/*
 * Turns taps and swipes on the main menu and the games carousel into screen changes. Both screens
 * fetch their nodes in Bind and attach handlers in Start, and a tap on a game ends in LaunchGame.
 * The carousel moves one container: a swipe starts a one-step tween, its completion changes
 * currentProduct, and tweenComplete wraps the strip and passes the centred game to HelpManager.
 * LaunchGame leaves an index in PlayerManager::lastGame, from which the next carousel Start picks
 * its first game.
 */
#include "shell/menus.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/games_table.h"
#include "core/player_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "shell/help_buttons.h"
#include "shell/help_manager.h"
#include "shell/loading_manager.h"
#include "shell/scene_flow.h"

void LaunchGame(Game g) {
  // Set before the request, since the next line chooses the loading screen from it.
  LoadingManager::gameType = ToGameType(g);
  LoadThrough(LoadingSceneFor(LoadingManager::gameType), TraitsOf(g).gameScene);
  // After the request: the switch happens between frames, so this still runs.
  PlayerManager::GetInstance().lastGame = CarouselIndexOf(g);
}

// ---------------------------------------------------------------- main menu
void MainMenuSceneScript::Bind(engine::FieldBinder& b) {
  b.Attached("GamesButton", GamesButton);
  b.Attached("AboutUsButton", AboutUsButton);
  b.Attached("DisclaimerButton", DisclaimerButton);
  // Start pairs gameButtons[i] with kGamesTable[i].game, so the buttons must be bound in table
  // order.
  for (size_t i = 0; i < kGamesTable.size(); ++i)
    b.Attached(kGamesTable[i].menuButton, gameButtons[i]);
  audioEmitter.Bind(b);
}

void MainMenuSceneScript::Start() {
  audioEmitter.Resolve(screen());
  // Drops the button argument the handlers have no use for; fn is copied into the handler because
  // it runs long after Start has returned.
  auto on = [](engine::Button* b, auto fn) { b->Released.Add([fn](engine::Button&) { fn(); }); };
  on(GamesButton, [this] { GamesButton_ButtonUpEvent(); });
  on(AboutUsButton, [this] { AboutUsButton_ButtonUpEvent(); });
  on(DisclaimerButton, [this] { DisclaimerButton_ButtonUpEvent(); });
  for (size_t i = 0; i < kGamesTable.size(); ++i)
    on(gameButtons[i], [this, g = kGamesTable[i].game] { GameButton_ButtonUpEvent(g); });
}

void MainMenuSceneScript::Update() {
  QuitOnEscape();
}

void MainMenuSceneScript::GamesButton_ButtonUpEvent() {
  audioEmitter.PlayClick();
  LoadThrough("LoadingScene", "GamesMenuScene");
}

void MainMenuSceneScript::AboutUsButton_ButtonUpEvent() {
  audioEmitter.PlayClick();
  LoadThrough("LoadingScene", "AboutUsScene");
}

void MainMenuSceneScript::DisclaimerButton_ButtonUpEvent() {
  audioEmitter.PlayClick();
  LoadThrough("LoadingScene", "DisclaimerScene");
}

void MainMenuSceneScript::GameButton_ButtonUpEvent(Game g) {
  audioEmitter.PlayClick();
  LaunchGame(g);
}

// ---------------------------------------------------------------- carousel
namespace {
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}
}  // namespace

void GamesMenuScript::Bind(engine::FieldBinder& b) {
  b.Object("classicObject", classicObject);
  b.Object("festivalObject", festivalObject);
  b.Object("beachObject", beachObject);
  b.Object("henObject", henObject);
  b.Object("partyObject", partyObject);
  b.Object("extraPartyObject", extraPartyObject);
  b.Object("extraClassicObject", extraClassicObject);
  b.Object("extraFestivalObject", extraFestivalObject);
  b.Object("productsContainer", productsContainer);
  for (size_t i = 0; i < kGamesTable.size(); ++i)
    b.Attached(kGamesTable[i].carouselButton, gameButtons[i]);
  audioEmitter.Bind(b);
}

void GamesMenuScript::Start() {
  audioEmitter.Resolve(screen());
  // Both positions are read before setPosition moves the items. The gap between Beach and Classic
  // in the layout becomes the step between neighbours, though Beach itself ends up two steps from
  // Classic.
  classicX_ = classicObject->WorldPosition().x;
  distance = beachObject->WorldPosition().x - classicX_;
  for (engine::Node* item : {extraPartyObject, classicObject, festivalObject, beachObject,
                             henObject, partyObject, extraClassicObject, extraFestivalObject})
    setPosition(*item);
  engine::Log::Write("distance: " + Num(distance));

  pan = screen().BehaviourOn<Pan>(&node());
  if (pan)
    pan->Panned.Add([this](glm::vec2 d) { pan_Panned(d); });
  else
    engine::Log::Write("No Pan on node '" + node().name + "' of " + screen().LayoutFile());

  auto on = [this](engine::Button* b, Game g) {
    b->tapSlop = kTapSlop;
    b->Released.Add([this, g](engine::Button&) {
      audioEmitter.PlayClick();
      LaunchGame(g);
    });
  };
  for (size_t i = 0; i < kGamesTable.size(); ++i) on(gameButtons[i], kGamesTable[i].game);

  int last = PlayerManager::GetInstance().lastGame;
  // An index outside the games falls back to the first. With distance 10 and last 3, the container
  // moves 30 to the left and the fourth game stands in the centre.
  if (last < 0 || last >= int(products.size())) last = 0;
  productsContainer->position.x -= distance * float(last);
  currentProduct = last;
  // The help buttons follow the centred game from the start, not only after
  // the first slide: else coming back from Hen would show Classic's rules.
  HelpManager::GetInstance().game = products[size_t(currentProduct)];
}

void GamesMenuScript::Update() {
  QuitOnEscape();
}

// Places items by call order, keeping y and z: the first call gives classicX_ - distance, the
// second classicX_, the eighth classicX_ + 6 * distance. The order of the calls must therefore
// match products, with the duplicates at the ends.
void GamesMenuScript::setPosition(engine::Node& item) {
  glm::vec3 p = item.WorldPosition();
  p.x = classicX_ + distance * float(productCount - 1);
  item.SetWorldPosition(p);
  ++productCount;
}

void GamesMenuScript::pan_Panned(glm::vec2 delta) {
  if (std::abs(delta.x) <= Pan::kMinSwipe) return;  // vertical swipes are dropped
  if (!animate) return;                             // one slide at a time, none queued
  // Stays false until tweenComplete, the one place that lets the next swipe in.
  animate = false;
  HideModeDialogs();
  if (delta.x > 0) {
    engine::Log::Write("Left");
    Tweens().MoveBy(*productsContainer, {-distance, 0.0f, 0.0f}, kSlideSeconds, 0.0f,
                    engine::Ease::InOutExpo, [this] { tweenCompleteLeft(); });
  } else {
    engine::Log::Write("Right");
    Tweens().MoveBy(*productsContainer, {distance, 0.0f, 0.0f}, kSlideSeconds, 0.0f,
                    engine::Ease::InOutExpo, [this] { tweenCompleteRight(); });
  }
}

void GamesMenuScript::HideModeDialogs() {
  for (HelpButton* h : screen().FindBehaviours<HelpButton>()) h->HideDialog();
}

void GamesMenuScript::tweenCompleteLeft() {
  ++currentProduct;
  tweenComplete();
}

void GamesMenuScript::tweenCompleteRight() {
  --currentProduct;
  tweenComplete();
}

// Runs after the index has changed, when it may be -1 or 5, the places of the duplicates. The
// strip then jumps to the real item with the same picture: with distance 10, from -50 to 0 for
// Classic, or from 10 to -40 for Party. The wrap must precede the products lookup, which has no
// entry for -1 or 5. The -4 steps count from a kHomeX of 0.
void GamesMenuScript::tweenComplete() {
  animate = true;
  const float z = productsContainer->WorldPosition().z;
  if (currentProduct == 5) {
    productsContainer->SetWorldPosition({kHomeX, kHomeY, z});
    currentProduct = 0;
  } else if (currentProduct == -1) {
    productsContainer->SetWorldPosition({-4.0f * distance, kHomeY, z});
    currentProduct = 4;
  }
  Game centred = products[size_t(currentProduct)];
  HelpManager::GetInstance().game = centred;
  // A dialog opened on a picture passing by would read the newly centred game.
  HideModeDialogs();
  engine::Log::Write(std::string(GameName(centred)));
}
