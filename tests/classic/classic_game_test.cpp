// The Classic game around the wheel: each sector's card, presses that finish
// the cards at once, the Snitch card's buttons, the back key, the ball
// background, a whole turn, and random presses that never wedge the game.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "classic_fixture.h"
#include "content/language_manager.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/random.h"

namespace {

using classictest::ClassicTest;
using engine::Input;
using ClassicGameTest = ClassicTest;

// Each case writes the sector into the wheel and calls EndSpin by hand, so the outcome never
// depends on a random spin; the tap then sends the card away again, and the front must be back at
// kGone before the next case.
TEST_F(ClassicGameTest, EachSectorBringsItsCard) {
  struct Case {
    WheelState sector;
    Card card;
    GameState in, displaying, out;
    const char* clip;
    const char* badge;  // on the text side; "" hidden, nullptr: a picture card
    double arrives;     // seconds to Displaying_
  };
  const Case cases[] = {
      {WheelState::Truth, Card::Truth, GameState::Truth_IN, GameState::Displaying_Truth,
       GameState::Truth_OUT, "TruthClip", "", 1.5},
      {WheelState::Dare, Card::Dare, GameState::Dare_IN, GameState::Displaying_Dare,
       GameState::Dare_OUT, "DareClip", "", 1.5},
      {WheelState::Go, Card::Go, GameState::Go_IN, GameState::Displaying_Go, GameState::Go_OUT,
       "GoClip", "shotPlayer-en", 1.5},
      {WheelState::Shot, Card::Shot, GameState::Shot_IN, GameState::Displaying_Shot,
       GameState::Shot_OUT, "ShotClip", nullptr, 0.5},
  };
  EXPECT_EQ(LanguageManager::GetInstance().GetGame(), Game::Classic);
  for (const auto& c : cases) {
    SCOPED_TRACE(CardName(c.card));
    Reopen();
    wheel_->wheelState = c.sector;
    wheel_->EndSpin();
    EXPECT_EQ(State(), c.in);
    // The whole list is compared, so a second clip, or one left over from the case before, fails
    // too.
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.clip});
    // Until gives -1 when the state never comes, which is far from 1.5 or 0.5, so this also
    // catches a card that gets stuck on its way in.
    EXPECT_NEAR(Until(c.displaying), c.arrives, 0.05);
    engine::Node* front = wheel_->Cards().Find(c.card)->front;
    EXPECT_EQ(front->position.x, CardPresenter::kInView);
    // The pointer and the text mean different things here: nullptr skips the text side altogether,
    // while "" still demands a drawn text and only expects the badge node to be inactive.
    if (c.badge) {
      EXPECT_FALSE(wheel_->cardText->Committed().empty()) << "a text from the Classic lists";
      EXPECT_EQ(wheel_->backsideTarget->node().activeSelf(), *c.badge != '\0');
      if (*c.badge) {
        EXPECT_EQ(wheel_->backsideTarget->CurrentName(), c.badge);
      }
    }
    TapAside();
    EXPECT_EQ(State(), c.out);
    EXPECT_GE(Until(GameState::Idle), 0.0);
    EXPECT_EQ(front->position.x, CardPresenter::kGone);
  }
  // The Snitch sector, and no sector.
  Reopen();
  wheel_->wheelState = WheelState::Snitch;
  wheel_->EndSpin();
  EXPECT_EQ(State(), GameState::Snitch_IN);
  Reopen();
  // With no sector there is no card to bring, so EndSpin must come back to Idle, or the next drag
  // could not start.
  wheel_->wheelState = WheelState::None;
  wheel_->EndSpin();
  EXPECT_EQ(State(), GameState::Idle);
  // Classic deals no Battle, Trouble... card.
  for (Card c : {Card::Battle, Card::Trouble, Card::Double}) {
    wheel_->CardInComplete(c);
    EXPECT_EQ(State(), GameState::Idle) << CardName(c);
  }
}

// A press while a card moves finishes it at once; after a hurried departure
// no drag starts for a tenth of a second, though the card is gone at once.
TEST_F(ClassicGameTest, PressesFinishTheCardsAtOnceAndGuardTheNextDrag) {
  struct Case {
    const char* what;
    // Calls the wheel's Show method directly, without a sector or EndSpin, so each case starts its
    // own kind of entrance.
    std::function<void(Wheel&)> show;
    GameState displaying, out;
  };
  const Case cases[] = {
      {"flip-in", [](Wheel& w) { w.ShowDare(0); }, GameState::Displaying_Dare, GameState::Dare_OUT},
      {"fly-in", [](Wheel& w) { w.ShowShot(0); }, GameState::Displaying_Shot, GameState::Shot_OUT},
      {"go", [](Wheel& w) { w.ShowGo(0); }, GameState::Displaying_Go, GameState::Go_OUT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    c.show(*wheel_);
    // Well inside every entrance: the Shot card needs 0.5 s and the two-sided ones 1.5 s, so the
    // tap lands while the card still moves.
    RunSeconds(0.2);
    TapAside();
    EXPECT_EQ(State(), c.displaying) << "in place within the tap's frames";
    TapAside();
    ASSERT_EQ(State(), c.out);
    RunSeconds(0.3);
    // Read before the tap because the tap itself runs frames. The press is handled in the next
    // frame, so the wheel's stamp is one frame later than the clock shows here.
    const double pressedAt = engine::Time::Now() + testsupport::kFrame;
    TapAside();
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_NEAR(wheel_->tap, pressedAt, 1e-6);
    // A drag right after is refused; the same drag a tenth of a second later is taken.
    Press(90.0f);
    EXPECT_EQ(Bottle(), BottleState::Idle);
    Release();
    RunSeconds(0.1);
    Press(90.0f);
    EXPECT_EQ(Bottle(), BottleState::Pushing);
    Release();
  }
  // A departure that ends by itself sets no guard.
  Reopen();
  // The tap on a card at rest starts its departure but must not write this stamp; only a press
  // during the departure does. That is why the drag below is taken straight away, with no wait.
  const double before = wheel_->tap;
  wheel_->ShowTruth(0);
  ASSERT_GE(Until(GameState::Displaying_Truth), 0.0);
  TapAside();
  ASSERT_GE(Until(GameState::Idle), 0.0);
  EXPECT_EQ(wheel_->tap, before);
  Press(90.0f);
  EXPECT_EQ(Bottle(), BottleState::Pushing);
}

TEST_F(ClassicGameTest, TheSnitchCardWaitsForAButtonThatBringsTheChosenCard) {
  struct Case {
    engine::Button* Wheel::*button;
    GameState coming, displaying;
    std::vector<std::string> sounds;
    bool click;
  };
  const Case cases[] = {
      {&Wheel::truthButton, GameState::Truth_IN, GameState::Displaying_Truth, {"TruthClip"}, true},
      {&Wheel::dareButton, GameState::Dare_IN, GameState::Displaying_Dare, {"DareClip"}, false},
      {&Wheel::shotButton, GameState::Shot_IN, GameState::Displaying_Shot, {"ShotClip"}, false},
  };
  for (const auto& c : cases) {
    Reopen();
    wheel_->wheelState = WheelState::Snitch;
    wheel_->EndSpin();
    ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
    TapAside();
    RunSeconds(1.0);
    EXPECT_EQ(State(), GameState::Displaying_Snitch) << "presses on the screen do nothing";
    EXPECT_EQ(wheel_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard2-nobuttons");
    engine::Button* b = wheel_->*c.button;
    ClearSounds();
    log_.Clear();
    b->Released.Raise(*b);
    EXPECT_EQ(log_.Contains("Click"), c.click);
    EXPECT_EQ(Sounds(), c.sounds) << "no click sound";
    EXPECT_EQ(State(), c.coming) << "the chosen card's state at once";
    RunSeconds(0.9);
    EXPECT_EQ(wheel_->snitchCard->position.x, CardPresenter::kGone) << "the Snitch card has gone";
    const CardKind* chosen = wheel_->CardUp();
    EXPECT_EQ(chosen->front->position.x, CardPresenter::kGone) << "comes in a second later";
    const double in = Until(c.displaying);
    EXPECT_NEAR(in, chosen->family == CardFamily::TwoSided ? 1.6 : 0.6, 0.05);
    if (c.coming == GameState::Shot_IN) {
      ClearSounds();
      RunSeconds(0.95);
      EXPECT_EQ(wheel_->Cards().PictureOf(Card::Shot)->CurrentName(), "ShotCard1");
      RunSeconds(0.1);
      EXPECT_EQ(wheel_->Cards().PictureOf(Card::Shot)->CurrentName(), "ShotCard2");
      EXPECT_EQ(Sounds(), std::vector<std::string>{"SecondShotClip"});
    }
    EXPECT_EQ(wheel_->Cards().PictureOf(Card::Snitch)->CurrentName(), "SnitchPimpCard1-nobuttons")
        << "a second after it left";
  }
}

// The buttons act only while the Snitch card is on display: a second press,
// or one during its fly-in or fly-out, draws no second text and brings no
// second card.
TEST_F(ClassicGameTest, SnitchButtonsActOnlyWhileTheCardIsOnDisplay) {
  wheel_->wheelState = WheelState::Snitch;
  wheel_->EndSpin();
  // Raising the event skips the pointer and the hit test, so it is the wheel's own check of the
  // state that has to refuse it.
  wheel_->dareButton->Released.Raise(*wheel_->dareButton);  // during the fly-in
  EXPECT_EQ(State(), GameState::Snitch_IN);
  ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
  wheel_->truthButton->Released.Raise(*wheel_->truthButton);
  ASSERT_EQ(State(), GameState::Truth_IN);
  const std::string text = wheel_->cardText->Committed();
  log_.Clear();
  wheel_->truthButton->Released.Raise(*wheel_->truthButton);
  wheel_->shotButton->Released.Raise(*wheel_->shotButton);
  EXPECT_EQ(State(), GameState::Truth_IN);
  EXPECT_EQ(wheel_->cardText->Committed(), text);
  // An accepted truth press logs "Click", so its absence shows that the second press was turned
  // away before it did anything.
  EXPECT_FALSE(log_.Contains("Click"));
  ASSERT_GE(Until(GameState::Displaying_Truth), 0.0);
  // Checked only now because a card brought by a button sets off a second late; by the time Truth
  // is on display, a wrongly started one would have left kGone.
  EXPECT_EQ(wheel_->shotCard->position.x, CardPresenter::kGone);
  EXPECT_EQ(wheel_->dareCard->position.x, CardPresenter::kGone);
}

TEST_F(ClassicGameTest, TheBackKeyQuitsFromAnyState) {
  struct Case {
    GameState game;
    BottleState bottle;
  };
  for (auto [game, bottle] : {Case{GameState::Idle, BottleState::Idle},
                              {GameState::Idle, BottleState::Pushing},
                              {GameState::Spinning, BottleState::Spinning},
                              {GameState::Displaying_Snitch, BottleState::Idle},
                              {GameState::Truth_OUT, BottleState::Idle}}) {
    Reopen();
    wheel_->SetGameState(game);
    wheel_->bottleState = bottle;
    Input::FeedEscape();
    Frames(1);
    EXPECT_TRUE(engine_->QuitRequested()) << int(game) << " " << int(bottle);
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    SetUp();
  }
}

// Twelve rows, as many columns as the aspect ratio allows, column by column,
// no ball like the one before it.
TEST_F(ClassicGameTest, TheBallBackgroundFitsTheAspectRatio) {
  struct Case {
    int w, h;
    // Twelve times the aspect ratio, rounded down: 1920 / 1080 * 12 = 21.33 gives 21, and 2400 /
    // 1080 * 12 = 26.67 gives 26.
    int columns;
    // These values are 65 times the fraction lost in rounding the columns: 0.333 * 65 = 21.667 for
    // 1920 x 1080, and 0 where the columns come out whole.
    float x;  // where the background moves
    const char* aspect;
  };
  const Case cases[] = {
      {1920, 1080, 21, 21.667f, "1.777778"}, {1440, 1080, 16, 0.0f, "1.333333"},
      {2400, 1080, 26, 43.333f, "2.222222"}, {1080, 1080, 12, 0.0f, "1"},
      {2560, 1080, 28, 28.889f, "2.37037"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // The size has to be set before Reopen, because the background is laid out while the screen
    // opens.
    engine::Display::SetSize(c.w, c.h);
    log_.Clear();
    Reopen();
    const int balls = c.columns * 12;
    EXPECT_EQ(game_->width, float(c.columns));
    EXPECT_EQ(game_->height, 12.0f);
    EXPECT_NEAR(game_->backgroundObject->position.x, c.x, 0.01);
    ASSERT_NE(game_->batcher, nullptr);
    EXPECT_TRUE(game_->batcher->Built());
    EXPECT_FALSE(game_->batcher->colliders);
    const auto& entries = game_->batcher->Entries();
    ASSERT_EQ(int(entries.size()), balls);
    EXPECT_TRUE(
        log_.InOrder({std::string("Aspect :") + c.aspect, "Total sprites:" + std::to_string(balls),
                      "sprite 0", "sprite " + std::to_string(balls - 1), "Building", "Build"}));
    // The rule holds from the very first entry: it may not be Ball1.
    std::string previous = "Ball1";
    for (int i = 0; i < balls; ++i) {
      const auto& e = entries[size_t(i)];
      ASSERT_EQ(e.picture.rfind("Ball", 0), 0u);
      const int n = std::stoi(e.picture.substr(4));
      ASSERT_TRUE(n >= 0 && n <= 28) << e.picture;
      ASSERT_NE(e.picture, previous) << "entry " << i;
      // Number 28 is allowed only straight after Ball27, as when a repeated 27 steps on by one.
      if (n == 28) {
        ASSERT_EQ(previous, "Ball27") << "entry " << i;
      }
      previous = e.picture;
      // Entries run down a column before the next begins: entry 13 is column 1, row 1, at x = 90 -
      // 32.5 = 57.5 and y = -90.
      const int col = i / 12, row = i % 12;
      ASSERT_NEAR(e.position.x, float(col) * 90.0f - 32.5f, 1e-3) << i;
      ASSERT_NEAR(e.position.y, -float(row) * 90.0f, 1e-3) << i;
      ASSERT_NEAR(e.scale.x, 320.0f * 90.0f / 65.0f, 1e-2) << i;
    }
  }
}

TEST_F(ClassicGameTest, AWholeTurnEndsWithTheNextDragPossible) {
  for (uint64_t seed : {2u, 5u, 8u}) {
    Reopen();
    engine::Random::Seed(seed);
    Drag(300.0f, 200.0f, 0.2);
    ASSERT_EQ(State(), GameState::Spinning);
    ASSERT_GE(UntilBottleRests(), 0.0);
    const CardKind* kind = wheel_->CardUp();
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(State(), wheel_->StateOf(kind->card, CardPhase::In));
    if (kind->card == Card::Snitch) {
      ASSERT_GE(Until(GameState::Displaying_Snitch), 0.0);
      RunSeconds(1.0);
      wheel_->dareButton->Released.Raise(*wheel_->dareButton);
      kind = wheel_->Cards().Find(Card::Dare);
    }
    ASSERT_GE(Until(GameState(wheel_->StateOf(kind->card, CardPhase::OnDisplay))), 0.0);
    TapAside();
    EXPECT_EQ(State(), GameState(wheel_->StateOf(kind->card, CardPhase::Out)));
    ASSERT_GE(Until(GameState::Idle), 0.0);
    EXPECT_EQ(kind->front->position.x, CardPresenter::kGone);
    Press(10.0f);
    EXPECT_EQ(Bottle(), BottleState::Pushing) << "the next drag";
    Release();
  }
}

// Random presses, moves and releases all over the screen for a long while,
// and the Snitch buttons now and then: the bottle never rests while the game
// thinks it spins, and afterwards a drag still spins it.
TEST_F(ClassicGameTest, RandomPressesNeverWedgeTheGame) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
  std::uniform_int_distribution<int> action(0, 9);
  // Anywhere but the back button, whose release would leave the screen.
  auto point = [&] {
    glm::vec2 p(x(rng), y(rng));
    if (p.x > 1700 && p.y > 900) p.x -= 900;
    return p;
  };
  int spins = 0, cards = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    switch (action(rng)) {
      case 0:
        Input::FeedPointerDown(point());
        break;
      case 1:
      case 2:
        Input::FeedPointerMove(point());
        break;
      case 3:
        Input::FeedPointerUp(point());
        break;
      case 4:
        if (State() == GameState::Displaying_Snitch) {
          engine::Button* b[] = {wheel_->truthButton, wheel_->dareButton, wheel_->shotButton};
          engine::Button* pick = b[rng() % 3];
          pick->Released.Raise(*pick);
        }
        break;
      default:
        break;
    }
    const GameState before = State();
    Frames(1);
    // A press on the help button opens the page over the game, which stands
    // still under it; closed again as a player would.
    if (engine_->Live()->Paused()) {
      Input::FeedPointerUp({0, 0});
      Frames(1);
      ASSERT_TRUE(TapNode("gameHelpClose"));
      Frames(1);
      continue;
    }
    if (before != GameState::Spinning && State() == GameState::Spinning) ++spins;
    if (before != GameState::Idle && State() == GameState::Idle) ++cards;
    ASSERT_FALSE(State() == GameState::Spinning && Bottle() == BottleState::Idle) << frame;
    ASSERT_FALSE(State() != GameState::Idle && State() != GameState::Spinning &&
                 Bottle() != BottleState::Idle)
        << "the bottle moves under a card, frame " << frame;
  }
  EXPECT_GT(spins, 10);
  EXPECT_GT(cards, 10);
  // Let go, clear whatever is up, and spin again.
  Release();
  for (int i = 0; i < 20 && !(State() == GameState::Idle && Bottle() == BottleState::Idle); ++i) {
    if (State() == GameState::Displaying_Snitch)
      wheel_->shotButton->Released.Raise(*wheel_->shotButton);
    TapAside();
    RunSeconds(2.0);
  }
  ASSERT_EQ(State(), GameState::Idle);
  RunSeconds(0.2);
  Drag(200.0f, 300.0f, 0.2);
  EXPECT_EQ(State(), GameState::Spinning);
}

}  // namespace
