// Help: the carousel's help buttons and mode dialogs, the help page's picture
// and back road, and the drag-scrolled text of the long pages.
#include <gtest/gtest.h>

#include "content/language_manager.h"
#include "core/player_manager.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "shell/back_button.h"
#include "shell/help_manager.h"
#include "shell/loading_manager.h"
#include "shell/menus.h"
#include "shell/process_state.h"
#include "shell_fixture.h"

namespace {

class HelpTest : public shelltest::ShellTest {
 protected:
  void OpenCarouselOn(Game g) {
    PlayerManager::GetInstance().lastGame = CarouselIndexOf(g);
    Show("GamesMenuScene");
  }
  // Back from the help page: through the loading screen to the carousel.
  void GoBack(const char* expectedLoading) {
    TapNamed("backbutton");
    EXPECT_EQ(engine_->LiveSceneName(), expectedLoading);
    Frames(1);
    EXPECT_EQ(engine_->LiveSceneName(), "GamesMenuScene");
  }
};

TEST_F(HelpTest, EveryPlayableGameAndModeHasItsPictureInBothLanguages) {
  struct Case {
    Game game;
    GameMode mode;
  } cases[] = {{Game::Classic, GameMode::Shots},  {Game::Beach, GameMode::Shots},
               {Game::Hen, GameMode::Shots},      {Game::Hen, GameMode::Jokers},
               {Game::Festival, GameMode::Shots}, {Game::Festival, GameMode::Jokers},
               {Game::Party, GameMode::Jokers}};
  EXPECT_EQ(HelpPictureName(Game::Hen, GameMode::Jokers, Language::nl), "help_hen_jokers_nl");
  for (auto& c : cases)
    for (Language l : {Language::en, Language::nl}) {
      std::string name = HelpPictureName(c.game, c.mode, l);
      EXPECT_TRUE(engine::Pictures::Has("help", name)) << name;
    }
}

TEST_F(HelpTest, ShotsOnlyGameOpensItsPageAtOnceAndTheCarouselReturnsToIt) {
  OpenCarouselOn(Game::Beach);
  audio_->Clear();
  TapNamed("beachHelpButton");
  EXPECT_FALSE(Clicked());  // the help buttons make no click
  EXPECT_EQ(engine_->LiveSceneName(), "HelpScene");
  EXPECT_TRUE(log_.Contains("help_beach_shots_en"));
  EXPECT_EQ(PlayerManager::GetInstance().lastGame, 2);
  GoBack("BeachLoadingScene");
  EXPECT_EQ(engine_->Live()->FindBehaviour<GamesMenuScript>()->currentProduct, 2);
}

TEST_F(HelpTest, ModeDialogOpensTheChosenModeInTheActiveLanguage) {
  LanguageManager::GetInstance().switchLanguage(Language::nl);
  OpenCarouselOn(Game::Hen);
  TapNamed("henHelpButton");
  ASSERT_TRUE(NodeNamed("henDialog").activeSelf());
  EXPECT_EQ(engine_->LiveSceneName(), "GamesMenuScene");
  audio_->Clear();
  TapNamed("henJokersButton");
  EXPECT_TRUE(Clicked());
  EXPECT_EQ(engine_->LiveSceneName(), "HelpScene");
  EXPECT_TRUE(log_.Contains("help_hen_jokers_nl"));
  EXPECT_EQ(HelpManager::GetInstance().gameMode, GameMode::Jokers);
  GoBack("HenLoadingScene");
  EXPECT_FALSE(NodeNamed("henDialog").activeSelf());
}

TEST_F(HelpTest, PartyOpensItsJokersPageWithoutADialog) {
  OpenCarouselOn(Game::Party);
  TapNamed("partyHelpButton");
  EXPECT_EQ(engine_->LiveSceneName(), "HelpScene");
  EXPECT_TRUE(log_.Contains("help_party_jokers_en"));
  EXPECT_EQ(PlayerManager::GetInstance().lastGame, 4);
  GoBack("PartyLoadingScene");
  EXPECT_EQ(engine_->Live()->FindBehaviour<GamesMenuScript>()->currentProduct, 4);
}

TEST_F(HelpTest, HelpAfterPlayingAGameShowsThatGame) {
  // Hen chosen from the main menu, the game left, the carousel opened: its
  // help must be Hen's, not whatever the help state held before.
  Show("MainMenuScene");
  TapNamed("HenButton");
  LoadingManager::levelToLoad.clear();
  OpenCarouselOn(GameAtCarouselIndex(PlayerManager::GetInstance().lastGame));
  TapNamed("henHelpButton");
  TapNamed("henShotsButton");
  EXPECT_TRUE(log_.Contains("help_hen_shots_en"));
}

// The long text of the disclaimer page between its limits (400 and 600).
class ScrollTest : public shelltest::ShellTest {
 protected:
  engine::Node& text() { return NodeNamed("bodyText"); }
  // Holds the pointer and moves it by dy pixels down (top-left y) in one frame.
  void DragBy(float dy) {
    engine::Input::FeedPointerDown({960, 500});
    Frames(1);
    engine::Input::FeedPointerMove({960, 500 + dy});
    Frames(1);
    engine::Input::FeedPointerUp({960, 500 + dy});
    Frames(1);
  }
};

TEST_F(ScrollTest, MovesWithThePointerButNeverOntoOrPastALimit) {
  struct Case {
    float startY, pointerDown, endY;
  } cases[] = {
      {595, -10, 595},                 // up 10 from 5 under the top: refused whole
      {595, -3, 598},                  // up 3: allowed
      {598, 3, 595},                   // back down from near the top
      {405, 10, 405},                  // down 10 from 5 over the bottom: refused
      {405, 3, 402},   {500, 0, 500},  // a held pointer keeps raising zero moves
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.startY << " by " << c.pointerDown);
    Show("DisclaimerScene");
    text().position.y = c.startY;
    DragBy(c.pointerDown);
    EXPECT_FLOAT_EQ(text().position.y, c.endY);
  }
}

TEST_F(ScrollTest, HeldPointerRaisesZeroMovesEveryFrame) {
  Show("DisclaimerScene");
  engine::Input::FeedPointerDown({960, 500});
  Frames(10);
  engine::Input::FeedPointerUp({960, 500});
  Frames(1);
  EXPECT_FLOAT_EQ(text().position.y, 500.0f);
  EXPECT_EQ(log_.Count("else localposition:500 maxScroll:600 deltay:0"), 10);
}

// The reset between tests: the help page and the loading screens as at the
// start of a run.
TEST(ShellProcessState, TheProcessResetForgetsHelpAndLoadingChoices) {
  HelpManager::GetInstance().game = Game::Hen;
  HelpManager::GetInstance().gameMode = GameMode::Jokers;
  LoadingManager::levelToLoad = "BeachGameScreen";
  LoadingManager::gameType = GameType::Beach;
  shell::ResetProcessState();
  EXPECT_EQ(HelpManager::GetInstance().game, Game::Classic);
  EXPECT_EQ(HelpManager::GetInstance().gameMode, GameMode::Shots);
  EXPECT_EQ(LoadingManager::levelToLoad, "");
  EXPECT_EQ(LoadingManager::gameType, GameType::Classic);
}

}  // namespace
