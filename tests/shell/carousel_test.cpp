// The main menu's game buttons and the games carousel: swipes, slides, the
// wrap-around, the remembered game and the help game that follows the strip.
#include <gtest/gtest.h>

#include "core/player_manager.h"
#include "shell/help_manager.h"
#include "shell/loading_manager.h"
#include "shell/menus.h"
#include "shell_fixture.h"

namespace {

class CarouselTest : public shelltest::ShellTest {
 protected:
  GamesMenuScript& OpenCarousel(int lastGame = 0) {
    PlayerManager::GetInstance().lastGame = lastGame;
    Show("GamesMenuScene");
    return *engine_->Live()->FindBehaviour<GamesMenuScript>();
  }
  float ContainerX() { return NodeNamed("productsContainer").position.x; }
  // A horizontal swipe by dx pixels (positive: the finger moves left) over
  // the centred picture, and the slide it may start run to its end.
  void SwipeLeftBy(float dx, float dy = 0.0f) {
    Swipe({1000.0f + dx * 0.5f, 532.0f + dy * 0.5f}, {1000.0f - dx * 0.5f, 532.0f - dy * 0.5f});
  }
  static constexpr glm::vec2 kCentre{960.0f, 532.0f};  // the centred picture, top-left pixels
};

TEST_F(CarouselTest, OpensOnTheLastGameAndTellsTheHelpButtons) {
  auto& c = OpenCarousel(3);
  EXPECT_FLOAT_EQ(c.distance, 1100.0f);
  EXPECT_FLOAT_EQ(ContainerX(), -3.0f * c.distance);
  EXPECT_FLOAT_EQ(NodeNamed("productsContainer").position.y, -22.0f);
  EXPECT_EQ(c.currentProduct, 3);
  EXPECT_EQ(HelpManager::GetInstance().game, Game::Hen);
  // Slot order: the Party duplicate left of Classic, Classic and Festival
  // duplicates right of Party.
  const char* slots[] = {"extraPartyObject",   "classicObject",      "festivalObject",
                         "beachObject",        "henObject",          "partyObject",
                         "extraClassicObject", "extraFestivalObject"};
  for (int k = 0; k < 8; ++k)
    EXPECT_FLOAT_EQ(NodeNamed(slots[k]).position.x, c.distance * float(k - 1)) << slots[k];
}

TEST_F(CarouselTest, OnlySwipesOfMoreThanAHundredPixelsAcrossSlide) {
  struct Case {
    float dx, dy;
    int expected;  // currentProduct after the swipe, from Beach (2)
  } cases[] = {
      {100, 0, 2},  {101, 0, 3}, {-100, 0, 2}, {-101, 0, 1}, {50, 300, 2},  // mostly vertical, up
      {0, -300, 2},
  };
  for (auto& s : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << s.dx << " dy " << s.dy);
    auto& c = OpenCarousel(2);
    SwipeLeftBy(s.dx, s.dy);
    RunSeconds(1.1);
    EXPECT_EQ(c.currentProduct, s.expected);
    EXPECT_FLOAT_EQ(ContainerX(), -c.distance * float(s.expected));
    EXPECT_EQ(engine_->LiveSceneName(), "GamesMenuScene");  // a swipe never starts a game
  }
}

TEST_F(CarouselTest, SwipeDuringASlideIsDroppedNotQueued) {
  auto& c = OpenCarousel();
  SwipeLeftBy(300);
  RunSeconds(0.3);
  EXPECT_FALSE(c.animate);
  SwipeLeftBy(300);
  RunSeconds(1.0);
  EXPECT_EQ(c.currentProduct, 1);
  EXPECT_EQ(log_.Count("Left"), 1);
  SwipeLeftBy(300);  // accepted once the slide has ended
  RunSeconds(1.1);
  EXPECT_EQ(c.currentProduct, 2);
}

TEST_F(CarouselTest, WrapsAroundBothWaysThroughTheDuplicates) {
  auto& c = OpenCarousel();
  const Game expected[] = {Game::Festival, Game::Beach, Game::Hen, Game::Party, Game::Classic};
  for (Game g : expected) {
    SwipeLeftBy(300);
    RunSeconds(1.1);
    EXPECT_EQ(HelpManager::GetInstance().game, g);
    EXPECT_EQ(c.currentProduct, CarouselIndexOf(g));
  }
  EXPECT_FLOAT_EQ(ContainerX(), 0.0f);  // the real Classic stands where its duplicate was
  SwipeLeftBy(-300);
  RunSeconds(1.1);
  EXPECT_EQ(c.currentProduct, 4);
  EXPECT_EQ(HelpManager::GetInstance().game, Game::Party);
  EXPECT_FLOAT_EQ(ContainerX(), -4.0f * c.distance);
  EXPECT_TRUE(log_.InOrder({"Left", "Festival", "Left", "Beach", "Left", "Hen", "Left", "Party",
                            "Left", "Classic", "Right", "Party"}));
}

TEST_F(CarouselTest, SwipeOnAPictureSlidesAndDoesNotStartTheGame) {
  struct Case {
    float dx;
    int expected;
  } cases[] = {{400, 1}, {60, 0}};  // past the tap slop, below the swipe
  for (auto& s : cases) {
    SCOPED_TRACE(s.dx);
    auto& c = OpenCarousel();
    LoadingManager::levelToLoad.clear();
    Swipe(kCentre + glm::vec2(s.dx * 0.5f, 0.0f), kCentre - glm::vec2(s.dx * 0.5f, 0.0f));
    RunSeconds(1.1);
    EXPECT_EQ(engine_->LiveSceneName(), "GamesMenuScene");
    EXPECT_EQ(LoadingManager::levelToLoad, "");
    EXPECT_EQ(c.currentProduct, s.expected);
  }
}

TEST_F(CarouselTest, SlideHidesAnOpenModeDialog) {
  OpenCarousel(1);
  TapNamed("festivalHelpButton");
  ASSERT_TRUE(NodeNamed("festivalDialog").activeSelf());
  SwipeLeftBy(-300);
  EXPECT_FALSE(NodeNamed("festivalDialog").activeSelf());
  // Opened while the strip moves, it closes when the slide ends: its buttons
  // would read the game centred then, not the one on the dialog.
  RunSeconds(0.3);
  TapNamed("festivalHelpButton");  // Festival's picture on its way out
  ASSERT_TRUE(NodeNamed("festivalDialog").activeSelf());
  RunSeconds(0.8);
  EXPECT_FALSE(NodeNamed("festivalDialog").activeSelf());
}

TEST_F(CarouselTest, GameButtonsOfBothMenusStartTheGameThroughItsLoadingScreen) {
  struct Case {
    Game game;
    const char* menuButton;
    const char* carouselButton;
    GameType kind;
    const char* loading;
    int lastGame;
  } cases[] = {
      {Game::Classic, "ClassicButton", "classicGameButton", GameType::Classic,
       "ClassicLoadingScene", 0},
      {Game::Festival, "FestivalButton", "festivalGameButton", GameType::Festival,
       "FestivalLoadingScene", 1},
      {Game::Beach, "BeachButton", "beachGameButton", GameType::Beach, "BeachLoadingScene", 2},
      {Game::Hen, "HenButton", "henGameButton", GameType::Hen, "HenLoadingScene", 3},
      {Game::Party, "PartyAndJoyButton", "partyGameButton", GameType::Party, "PartyLoadingScene",
       4},
  };
  for (auto& c : cases) {
    for (bool carousel : {false, true}) {
      SCOPED_TRACE(testing::Message() << GameName(c.game) << (carousel ? " carousel" : " menu"));
      if (carousel) {
        OpenCarousel(c.lastGame);  // the game's picture is centred
      } else {
        PlayerManager::GetInstance().lastGame = (c.lastGame + 2) % 5;
        Show("MainMenuScene");
      }
      audio_->Clear();
      TapNamed(carousel ? c.carouselButton : c.menuButton);
      EXPECT_TRUE(Clicked());
      EXPECT_EQ(engine_->LiveSceneName(), c.loading);
      EXPECT_EQ(LoadingManager::levelToLoad, std::string(GameName(c.game)) + "GameScreen");
      EXPECT_EQ(LoadingManager::gameType, c.kind);
      EXPECT_EQ(PlayerManager::GetInstance().lastGame, c.lastGame);
    }
  }
}

}  // namespace
