// The Beach game: the face table, the Snitch card's choice, the taps by state,
// the hint, the die's events, the start-up release and the back key.
#include <gtest/gtest.h>

#include "dice_helpers.h"

#include <random>

#include <nlohmann/json.hpp>
#include "app/scenes.h"
#include "beach_fixture.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/storage.h"

namespace {

using engine::Input;
using gamestest::BeachTest;
using BeachGameTest = BeachTest;

TEST_F(BeachGameTest, EachFaceShowsItsCard) {
  struct Case {
    int face;
    GameState coming;
    Card card;
  };
  const Case cases[] = {
      {1, GameState::Shot_IN, Card::Shot}, {2, GameState::Snitch_IN, Card::Snitch},
      {3, GameState::Go_IN, Card::Go},     {4, GameState::Truth_IN, Card::Truth},
      {5, GameState::Dare_IN, Card::Dare}, {6, GameState::Battle_IN, Card::Battle}};
  for (const auto& c : cases) {
    log_.Clear();
    StopDieOn(c.face);
    EXPECT_EQ(State(), c.coming) << "face " << c.face;
    EXPECT_EQ(game_->card, c.card) << "face " << c.face;
    EXPECT_TRUE(log_.Contains("Dice has stopped"));
    engine_->LoadSceneNow("BeachGameScreen");
    game_ = engine_->Live()->FindBehaviour<BeachGameSceneScript>();
    dice_ = game_->swipeControl;
    RunSeconds(2.0);
  }
}

TEST_F(BeachGameTest, WithoutADieTheCardDieKindIsShown) {
  game_->card = Card::Battle;
  game_->SetGameState(GameState::DiceRolling);
  dice_->diceCount = 0;
  game_->ShowCard();
  EXPECT_EQ(State(), GameState::Battle_IN);
}

TEST_F(BeachGameTest, AWholeTurnWithoutTapsLogsItsStepsInOrder) {
  dice_->isDiceThrowable = true;
  TapScreen();
  EXPECT_EQ(State(), GameState::DiceRolling);
  Frames(1);
  EXPECT_FALSE(game_->tapToRollSprite->activeSelf());
  while (State() == GameState::DiceRolling) Frames(1);
  EXPECT_TRUE(log_.InOrder({"Dice has been thrown", "Dice has stopped"}));
  // Whatever came up, the card arrives, is tapped away and the die is released.
  const CardKind* kind = game_->CardUp();
  ASSERT_NE(kind, nullptr);
  if (kind->card == Card::Snitch) {
    ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
    game_->dareButton->Released.Raise(*game_->dareButton);
    kind = game_->Cards().Find(Card::Dare);
  }
  ASSERT_GE(Until(GameState(game_->StateOf(kind->card, CardPhase::OnDisplay))), 0.0);
  TapScreen();
  EXPECT_EQ(State(), GameState(game_->StateOf(kind->card, CardPhase::Out)));
  ASSERT_GE(Until(GameState::Idle), 0.0);
  RunSeconds(1.05);
  EXPECT_TRUE(dice_->isDiceThrowable);
}

// The help page over the game: a card on its way in stands still under it,
// taps and swipes on the page throw no die and send no card away, and once it
// is closed the card goes on from where it was.
TEST_F(BeachGameTest, TheHelpPageHoldsTheGameAsItWas) {
  int throws = 0;
  dice_->DiceThrown.Add([&](DiceSwipeControl&, const DiceEventArgs&) { ++throws; });
  game_->ShowTruth(0.0f);
  RunSeconds(0.3);
  ASSERT_EQ(State(), GameState::Truth_IN);
  const float x = game_->truthCard->position.x;
  ASSERT_TRUE(TapNode("gameHelpButton"));
  EXPECT_EQ(State(), GameState::Truth_IN) << "the press was the help button's, not a tap";
  engine::Node* page = engine_->Live()->FindOnScreen("gameHelp");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Get<engine::Sprite>()->CurrentName(), "help_beach_shots_en");
  dice_->isDiceThrowable = true;
  for (int i = 0; i < 5; ++i) TapScreen();
  engine::Input::FeedPointerDown({960, 800});
  Frames(3);
  engine::Input::FeedPointerMove({1000, 300});
  Frames(3);
  engine::Input::FeedPointerUp({1000, 300});
  RunSeconds(2.0);
  EXPECT_EQ(State(), GameState::Truth_IN);
  EXPECT_EQ(game_->truthCard->position.x, x) << "the card stood still";
  EXPECT_EQ(throws, 0);
  ASSERT_TRUE(TapNode("gameHelpClose"));
  dice_->isDiceThrowable = false;
  ASSERT_GE(Until(GameState::Displaying_Truth), 0.0);
  EXPECT_EQ(throws, 0);
}

// A picture card says in words what it asks, under the card, while it is on
// display; a text card needs no caption.
TEST_F(BeachGameTest, PictureCardsSayWhatTheyAsk) {
  struct Case {
    int face;
    GameState shown;
    const char* caption;
  };
  const Case cases[] = {
      {1, GameState::Displaying_Shot, "SHOT \u00B7 Take a shot!"},
      {2, GameState::Displaying_Snitch, "SNITCH \u00B7 Choose what the next player gets"},
      {4, GameState::Displaying_Truth, nullptr}};
  for (const auto& c : cases) {
    StopDieOn(c.face);
    ASSERT_GE(Until(c.shown), 0.0) << c.face;
    EXPECT_EQ(game_->cardCaption->activeSelf(), c.caption != nullptr) << c.face;
    if (c.caption) {
      EXPECT_EQ(game_->cardCaptionText->Committed(), c.caption);
    }
    if (c.shown == GameState::Displaying_Snitch) {
      RunSeconds(1.1);
      game_->dareButton->Released.Raise(*game_->dareButton);
      EXPECT_FALSE(game_->cardCaption->activeSelf()) << "gone with the Snitch card";
      ASSERT_GE(Until(GameState::Displaying_Dare), 0.0);
      EXPECT_FALSE(game_->cardCaption->activeSelf()) << "none on the chosen text card";
    }
    TapScreen();
    EXPECT_FALSE(game_->cardCaption->activeSelf()) << "gone with its card " << c.face;
    ASSERT_GE(Until(GameState::Idle), 0.0);
  }
}

TEST_F(BeachGameTest, TheSnitchCardWaitsForAButtonAndTheButtonBringsTheChosenCard) {
  StopDieOn(2);
  ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
  TapScreen();
  RunSeconds(1.0);
  EXPECT_EQ(State(), GameState::Displaying_Snitch) << "taps on the screen do nothing";
  EXPECT_EQ(game_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard2-nobuttons");
  engine::Audio::Recorder()->Clear();
  game_->truthButton->Released.Raise(*game_->truthButton);
  EXPECT_TRUE(log_.Contains("Click"));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"ButtonSound", "TruthClip"}));
  EXPECT_EQ(State(), GameState::Truth_IN) << "the chosen card's state at once";
  RunSeconds(0.9);
  EXPECT_EQ(game_->truthCard->position.x, 2900.0f) << "comes in a second later";
  EXPECT_EQ(game_->snitchCard->position.x, 2900.0f) << "the Snitch card has flown out";
  EXPECT_NEAR(Until(GameState::Displaying_Truth), 1.6, 0.05);
  RunSeconds(1.0);
  EXPECT_EQ(game_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard1-nobuttons");
}

// A tap during the second before the chosen card comes in finishes it at
// once; the Snitch card, still flying out, must be gone by then too, so that
// one card is on the screen at a time, and the next tap finds only the chosen
// card to send away.
TEST_F(BeachGameTest, HurryingTheChosenCardAlsoSendsTheSnitchCardOff) {
  struct Case {
    const char* button;
    Card chosen;
    GameState displaying, leaving;
  };
  const Case cases[] = {
      {"truthButton", Card::Truth, GameState::Displaying_Truth, GameState::Truth_OUT},
      {"dareButton", Card::Dare, GameState::Displaying_Dare, GameState::Dare_OUT},
      {"shotButton", Card::Shot, GameState::Displaying_Shot, GameState::Shot_OUT},
  };
  for (const auto& c : cases) {
    engine_->LoadSceneNow("BeachGameScreen");
    game_ = engine_->Live()->FindBehaviour<BeachGameSceneScript>();
    dice_ = game_->swipeControl;
    StopDieOn(2);
    ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
    RunSeconds(1.1);
    engine::Node* button = engine_->Live()->FindOnScreen(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    glm::vec2 at = engine::Input::ToTopLeft(engine_->Live()->ScreenPointOf(*button));
    Tap(at.x, at.y);
    RunSeconds(0.1);
    TapScreen();
    Frames(2);
    EXPECT_EQ(State(), c.displaying) << c.button;
    EXPECT_EQ(game_->snitchCard->position.x, CardPresenter::kGone) << c.button;
    EXPECT_EQ(game_->Cards().Find(c.chosen)->front->position.x, CardPresenter::kInView) << c.button;
    TapScreen();
    EXPECT_EQ(State(), c.leaving) << c.button;
    ASSERT_GE(Until(GameState::Idle), 0.0) << c.button;
    RunSeconds(1.1);
    EXPECT_EQ(game_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard1-nobuttons");
  }
}

// The Snitch card's TRUTH, DARE and SHOT buttons are drawn on its settled
// picture only: not while it flies in, not over its first picture, and not
// once it has gone.
TEST_F(BeachGameTest, SnitchButtonsShowOnlyWithTheSettledPicture) {
  auto buttonsShown = [this] {
    int shown = 0;
    for (engine::Button* b : {game_->truthButton, game_->dareButton, game_->shotButton})
      shown += b->node().ActiveInHierarchy();
    return shown;
  };
  EXPECT_EQ(buttonsShown(), 0) << "at the start";
  StopDieOn(2);
  ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
  for (double t = 0; t < 0.95; t += testsupport::kFrame) {
    ASSERT_EQ(game_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard1-nobuttons");
    ASSERT_EQ(buttonsShown(), 0) << "over the first picture at " << t;
    Frames(1);
  }
  RunSeconds(0.1);
  EXPECT_EQ(game_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard2-nobuttons");
  EXPECT_EQ(buttonsShown(), 3);
  game_->dareButton->Released.Raise(*game_->dareButton);
  ASSERT_GE(Until(GameState::Displaying_Dare), 0.0);
  EXPECT_EQ(buttonsShown(), 0) << "gone with the card";
}

// Pressing a button is also a tap; the buttons act only while the Snitch card
// is on display, so a second press never brings a second card.
TEST_F(BeachGameTest, SnitchButtonsActOnlyWhileTheCardIsOnDisplay) {
  StopDieOn(2);
  ASSERT_EQ(State(), GameState::Snitch_IN);
  game_->dareButton->Released.Raise(*game_->dareButton);  // during the fly-in
  EXPECT_EQ(State(), GameState::Snitch_IN);
  ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0) << "not wedged";
  game_->shotButton->Released.Raise(*game_->shotButton);
  ASSERT_EQ(State(), GameState::Shot_IN);
  std::string text = game_->cardText->Committed();
  game_->truthButton->Released.Raise(*game_->truthButton);
  game_->dareButton->Released.Raise(*game_->dareButton);
  EXPECT_EQ(State(), GameState::Shot_IN);
  EXPECT_EQ(game_->cardText->Committed(), text) << "no second text drawn";
  EXPECT_FALSE(log_.Contains("Click"));
  ASSERT_GE(Until(GameState::Displaying_Shot), 0.0);
  EXPECT_EQ(game_->truthCard->position.x, 2900.0f);
  EXPECT_EQ(game_->dareCard->position.x, 2900.0f);
}

TEST_F(BeachGameTest, TheBattleCardCanNotBeHurried) {
  StopDieOn(6);
  RunSeconds(0.3);
  TapScreen();
  EXPECT_EQ(State(), GameState::Battle_IN);
  EXPECT_NEAR(Until(GameState::Displaying_Battle), 1.5 - 0.3 - 2 * testsupport::kFrame, 0.05);
  engine::Audio::Recorder()->Clear();
  TapScreen();
  EXPECT_EQ(State(), GameState::Battle_OUT);
  EXPECT_TRUE(Sounds().empty()) << "Beach's Battle card is silent";
  RunSeconds(0.3);
  TapScreen();
  EXPECT_EQ(State(), GameState::Battle_OUT);
  EXPECT_GE(Until(GameState::Idle), 0.5);
}

TEST_F(BeachGameTest, ARestReportedWhileACardIsShownIsIgnored) {
  game_->ShowDare(0.0f);
  ASSERT_GE(Until(GameState::Displaying_Dare), 0.0);
  log_.Clear();
  game_->DiceStopped(*dice_, DiceEventArgs{});
  EXPECT_EQ(State(), GameState::Displaying_Dare);
  EXPECT_FALSE(log_.Contains("Dice has stopped"));
}

TEST_F(BeachGameTest, TheHintShowsOnlyWhenIdleAndThrowableAndHidesOnlyWhileRolling) {
  struct Case {
    bool throwable;
    GameState state;
    bool shownBefore, shownAfter;
  };
  const Case cases[] = {
      {true, GameState::Idle, false, true},
      {true, GameState::Displaying_Dare, false, false},
      {false, GameState::DiceRolling, true, false},
      {false, GameState::Idle, true, true},
      {true, GameState::DiceRolling, true, true},
  };
  for (const auto& c : cases) {
    dice_->isDiceThrowable = c.throwable;
    game_->SetGameState(c.state);
    game_->tapToRollSprite->SetActive(c.shownBefore);
    game_->Update();
    EXPECT_EQ(game_->tapToRollSprite->activeSelf(), c.shownAfter)
        << c.throwable << " " << int(c.state) << " " << c.shownBefore;
  }
}

// The die may be thrown from the screen's first frame; the start-up release a
// second later must not re-arm a die that is already rolling.
TEST_F(BeachGameTest, AThrowInTheFirstSecondIsNotReArmedByTheStartUpRelease) {
  engine_->LoadSceneNow("BeachGameScreen");
  game_ = engine_->Live()->FindBehaviour<BeachGameSceneScript>();
  dice_ = game_->swipeControl;
  RunSeconds(0.3);
  TapScreen();
  ASSERT_EQ(State(), GameState::DiceRolling);
  RunSeconds(1.0);
  EXPECT_FALSE(dice_->isDiceThrowable);
}

// The game steps before the die control: a press in the frame the die stops
// is not also a tap on the card that the stop brings in.
TEST_F(BeachGameTest, APressInTheFrameTheDieStopsDoesNotHurryTheNewCard) {
  game_->SetGameState(GameState::DiceRolling);
  dice_->isDiceThrowable = false;
  dice_->diceClone->rotation = {-90, 0, 0};  // face 5: a Dare
  dice_->hasDiceStopped = false;
  dice_->stopTime = DiceSwipeControl::kRestSeconds - float(1.5 * testsupport::kFrame);
  Frames(1);
  Input::FeedPointerDown({960, 540});
  Frames(1);  // the die stops in this frame
  ASSERT_EQ(State(), GameState::Dare_IN);
  Input::FeedPointerUp({960, 540});
  Frames(3);
  EXPECT_EQ(State(), GameState::Dare_IN) << "the flip-in runs its full time";
  EXPECT_NEAR(Until(GameState::Displaying_Dare), 1.5 - 4 * testsupport::kFrame, 0.05);
}

// A press on a button of the screen (the back button) belongs to the button:
// its release never throws the die. Nor does a swipe that begins off the
// design area, in a letterbox bar.
TEST_F(BeachGameTest, PressesOnButtonsOrOffTheScreenNeverThrowTheDie) {
  int throws = 0;
  dice_->DiceThrown.Add([&](DiceSwipeControl&, const DiceEventArgs&) { ++throws; });
  dice_->isDiceThrowable = true;
  engine::Node* back = engine_->Live()->FindNode("backButton");
  glm::vec2 at = Input::ToTopLeft(engine_->Live()->ScreenPointOf(*back));
  Input::FeedPointerDown(at);
  Frames(1);
  Input::FeedPointerMove({at.x - 600, at.y - 300});  // dragged off the button, a swipe's worth
  Frames(1);
  Input::FeedPointerUp({at.x - 600, at.y - 300});
  Frames(1);
  for (auto [from, to] : {std::pair{glm::vec2(-30, 800), glm::vec2(900, 300)},
                          {glm::vec2(960, 1100), glm::vec2(960, 300)}}) {
    Input::FeedPointerDown(from);
    Frames(1);
    Input::FeedPointerMove(to);
    Frames(1);
    Input::FeedPointerUp(to);
    Frames(1);
  }
  EXPECT_EQ(throws, 0);
  EXPECT_EQ(State(), GameState::Idle);
  EXPECT_TRUE(dice_->isDiceThrowable);
  TapScreen();
  EXPECT_EQ(throws, 1) << "a press on the table still throws";
}

TEST_F(BeachGameTest, TheBackKeyQuitsFromAnyState) {
  for (GameState s : {GameState::Idle, GameState::DiceRolling, GameState::Snitch_IN,
                      GameState::Displaying_Snitch, GameState::Battle_OUT}) {
    game_->SetGameState(s);
    Input::FeedEscape();
    Frames(1);
    EXPECT_TRUE(engine_->QuitRequested()) << int(s);
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    RegisterBehaviours();
    engine_->RegisterLayoutScene("BeachGameScreen", "layouts/beach.json");
    Open("BeachGameScreen");
    game_ = engine_->Live()->FindBehaviour<BeachGameSceneScript>();
  }
}

TEST(BeachLayout, TheGameMustComeBeforeTheDieControl) {
  RegisterBehaviours();
  auto text = engine::Storage::ReadFile(engine::Storage::ResourcesDir() / "layouts/beach.json");
  ASSERT_TRUE(text);
  auto doc = nlohmann::json::parse(*text);
  auto& nodes = doc["nodes"];
  ASSERT_EQ(nodes[0]["name"], "BeachGame");
  auto game = nodes[0];
  nodes.erase(nodes.begin());
  nodes.push_back(game);
  std::string error;
  EXPECT_EQ(engine::Layout::FromText("BeachGameScreen", doc.dump(), "beach.json", &error), nullptr);
  EXPECT_NE(error.find("must come before the die control"), std::string::npos) << error;
}

// Random presses, swipes and releases for a long while: the game always comes
// back to a throwable die after each card, and keeps playing.
TEST_F(BeachGameTest, RandomTapsNeverWedgeTheGame) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> action(0, 9);
  int throws = 0, cards = 0;
  double idleSince = -1;
  dice_->isDiceThrowable = true;  // as the start-up release left it
  game_->swipeControl->DiceThrown.Add([&](DiceSwipeControl&, const DiceEventArgs&) { ++throws; });
  for (int frame = 0; frame < 6000; ++frame) {
    if (const int a = action(rng); !gamestest::RandomPointerStep(rng, a) && a == 3) {
      if (State() == GameState::Displaying_Snitch) {
        engine::Button* b[] = {game_->truthButton, game_->dareButton, game_->shotButton};
        b[rng() % 3]->Released.Raise(*b[rng() % 3]);
      }
    }
    GameState before = State();
    Frames(1);
    // A tap on the help button opens the page over the game, which stands
    // still under it; closed again as a player would.
    if (engine_->Live()->Paused()) {
      ASSERT_TRUE(TapNode("gameHelpClose"));
      Frames(1);
      idleSince = -1;
      continue;
    }
    if (before != GameState::Idle && State() == GameState::Idle) ++cards;
    double now = engine::Time::Now();
    if (State() == GameState::Idle) {
      if (idleSince < 0) idleSince = now;
      ASSERT_FALSE(now - idleSince > 1.2 && !dice_->isDiceThrowable) << "frame " << frame;
    } else {
      idleSince = -1;
    }
  }
  EXPECT_GT(throws, 10);
  EXPECT_GT(cards, 10);
}

}  // namespace
