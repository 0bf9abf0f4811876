#pragma once
// The two screens that lead into the games: the main menu with a button per
// game and per page, and the games carousel, a strip of the five games that
// the player swipes and that wraps around through three duplicate items.
#include <array>
#include <glm/glm.hpp>

#include "core/enums.h"
#include "core/games_table.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "shell/drag.h"
#include "shell/emitter_field.h"

// A game button of either menu (after its click): names the game's screen and
// kind, requests its loading screen, then records its carousel position.
void LaunchGame(Game g);

class MainMenuSceneScript : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void GamesButton_ButtonUpEvent();
  void AboutUsButton_ButtonUpEvent();
  void DisclaimerButton_ButtonUpEvent();
  void GameButton_ButtonUpEvent(Game g);

  engine::Button* GamesButton = nullptr;
  engine::Button* AboutUsButton = nullptr;
  engine::Button* DisclaimerButton = nullptr;
  // ClassicButton, FestivalButton...: in the games table's order.
  std::array<engine::Button*, kGamesTable.size()> gameButtons{};
  EmitterField audioEmitter;
};

class GamesMenuScript : public engine::Behaviour {
 public:
  // Pixels a press may travel and still be a tap on a game's picture: past
  // that it is a swipe of the strip, never also a start of the game.
  static constexpr float kTapSlop = 20.0f;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kHomeX = 0.0f, kHomeY = -22.0f;  // the container's home

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void setPosition(engine::Node& item);
  void pan_Panned(glm::vec2 delta);
  void tweenCompleteLeft();
  void tweenCompleteRight();
  void tweenComplete();

  engine::Node* classicObject = nullptr;
  engine::Node* festivalObject = nullptr;
  engine::Node* beachObject = nullptr;
  engine::Node* henObject = nullptr;
  engine::Node* partyObject = nullptr;
  engine::Node* extraPartyObject = nullptr;
  engine::Node* extraClassicObject = nullptr;
  engine::Node* extraFestivalObject = nullptr;
  engine::Node* productsContainer = nullptr;
  // classicGameButton, festivalGameButton...: in the games table's order.
  std::array<engine::Button*, kGamesTable.size()> gameButtons{};
  EmitterField audioEmitter;

  float distance = 0.0f;
  bool animate = true;
  int productCount = 0;
  int currentProduct = 0;
  const std::array<Game, kGamesTable.size()> products = MenuOrder();
  Pan* pan = nullptr;

 private:
  // The help buttons' mode dialogs belong to the picture that was centred.
  void HideModeDialogs();
  float classicX_ = 0.0f;
};
