// The card presentation on the Beach screen: timings, completions, the tap
// that finishes an animation at once, picture changes and what ends with the
// screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "beach_fixture.h"
#include "content/language_manager.h"
#include "engine/clock.h"
#include "engine/fonts.h"
#include "games/card_side.h"

namespace {

using gamestest::BeachTest;
using PresenterTest = BeachTest;

bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(PresenterTest, FlipInWithADelayMovesAfterItAndEndsOnDisplayAtTwoAndAHalfSeconds) {
  game_->ShowDare(1.0f);
  EXPECT_EQ(State(), GameState::Dare_IN);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"DareClip"});
  const std::string& text = game_->cardText->Committed();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(game_->cardText->maxChars, int(engine::Utf8Length(text)));
  EXPECT_FALSE(game_->backsideTarget->node().activeSelf()) << "Dare hides the target badge";
  RunSeconds(0.95);
  EXPECT_EQ(game_->dareCard->position.x, 2900.0f) << "nothing moves during the delay";
  EXPECT_EQ(game_->backSide->scale.y, 0.0f);
  RunSeconds(1.5);  // 2.45 s
  EXPECT_EQ(State(), GameState::Dare_IN);
  Frames(4);  // 2.52 s
  EXPECT_EQ(State(), GameState::Displaying_Dare);
  EXPECT_EQ(game_->dareCard->position.x, 960.0f);
  EXPECT_EQ(game_->dareCard->scale.y, 0.0f);
  EXPECT_EQ(game_->backSide->position.x, 960.0f);
  EXPECT_EQ(game_->backSide->scale.y, 1.0f);
}

// Each phase of the two-sided card's animations in its own half second: a
// step swapped with another ends at the same time, so look inside.
TEST_F(PresenterTest, FlipInAndDepartureRunTheirStepsInTurn) {
  constexpr float kMoving = -1.0f;  // between the centre and the right edge
  struct Sample {
    double at;  // seconds since the show or hide call
    float frontX, frontScale, backX, backScale;
  };
  const Sample flipIn[] = {
      {0.25, kMoving, 1.0f, kMoving, 0.0f},  // both slide in, the text side flat
      {0.75, 960.0f, 0.5f, 960.0f, 0.0f},    // the front closes
      {1.25, 960.0f, 0.0f, 960.0f, 0.5f},    // the text side opens
  };
  const Sample departure[] = {
      {0.25, 960.0f, 0.0f, 960.0f, 0.5f},  // the text side closes
      {0.75, 960.0f, 0.5f, 960.0f, 0.0f},  // the front opens
      {1.25, kMoving, 1.0f, kMoving, 0.0f},
  };
  auto check = [this](const Sample(&samples)[3], const char* what) {
    double now = engine::Time::Now();
    for (const auto& s : samples) {
      RunSeconds(s.at - (engine::Time::Now() - now));
      auto x = [&](const engine::Node* n, float want) {
        if (want == kMoving) {
          EXPECT_GT(n->position.x, 960.0f) << what << " at " << s.at << " " << n->name;
          EXPECT_LT(n->position.x, 2900.0f) << what << " at " << s.at << " " << n->name;
        } else {
          EXPECT_EQ(n->position.x, want) << what << " at " << s.at << " " << n->name;
        }
      };
      x(game_->dareCard, s.frontX);
      x(game_->backSide, s.backX);
      EXPECT_NEAR(game_->dareCard->scale.y, s.frontScale, 0.05) << what << " at " << s.at;
      EXPECT_NEAR(game_->backSide->scale.y, s.backScale, 0.05) << what << " at " << s.at;
    }
  };
  game_->ShowDare(0.0f);
  check(flipIn, "flip-in");
  ASSERT_NEAR(Until(GameState::Displaying_Dare), 0.25, 0.05);

  auto* rec = engine::Audio::Recorder();
  rec->Clear();
  const double hid = engine::Time::Now();
  game_->HideDare();
  check(departure, "departure");
  ASSERT_NEAR(Until(GameState::Idle), 0.25, 0.05);
  // The slide-away sound starts when the card starts to move off.
  std::vector<std::pair<std::string, double>> starts;
  for (const auto& e : rec->Events())
    if (e.kind == engine::AudioEvent::Start) starts.emplace_back(e.clip, e.time - hid);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].first, "Kaart-Omdraaien");
  EXPECT_NEAR(starts[0].second, 0.0, 1e-6);
  EXPECT_EQ(starts[1].first, "Kaart-Weggaan");
  EXPECT_NEAR(starts[1].second, 1.0, 0.02);
}

TEST_F(PresenterTest, TheTargetBadgeFollowsTheKindAndTheLanguage) {
  struct Case {
    Card card;
    bool shown;
    const char* picture;
  };
  const Case cases[] = {{Card::Truth, false, ""},
                        {Card::Go, true, "shotPlayer-en"},
                        {Card::Battle, true, "shotGroup-en"}};
  for (const auto& c : cases) {
    game_->card = c.card;
    dice_->diceCount = 0;  // no face: the kind in card is shown
    game_->ShowCard();
    EXPECT_EQ(game_->backsideTarget->node().activeSelf(), c.shown) << c.picture;
    if (c.shown) {
      EXPECT_EQ(game_->backsideTarget->CurrentName(), c.picture);
    }
  }
}

// Turned over, a card still shows its kind: the kind's text-side picture and
// the front's word, in the language of the moment.
TEST_F(PresenterTest, TheTextSideShowsTheKindOfTheCard) {
  struct Case {
    Card card;
    const char* picture;
    const char* en;
    const char* nl;
  };
  const Case cases[] = {{Card::Truth, "back_truth", "TRUTH", "WAARHEID"},
                        {Card::Dare, "back_dare", "DARE", "DURF"},
                        {Card::Go, "back_go", "GO", "ACTIE"},
                        {Card::Battle, "back_battle", "BATTLE", "DUEL"}};
  auto* side = game_->backSide->Get<engine::Sprite>();
  auto* word = game_->backSide->FindChild("kindWord")->Get<engine::TextLabel>();
  for (Language lang : {Language::en, Language::nl}) {
    LanguageManager::GetInstance().switchLanguage(lang);
    Frames(1);  // the fronts' words follow the language
    for (const auto& c : cases) {
      game_->card = c.card;
      dice_->diceCount = 0;  // no face: the kind in card is shown
      game_->ShowCard();
      EXPECT_EQ(side->CurrentName(), c.picture);
      EXPECT_EQ(word->Committed(), lang == Language::en ? c.en : c.nl) << c.picture;
    }
  }
  LanguageManager::GetInstance().switchLanguage(Language::en);
}

TEST_F(PresenterTest, ATapEarlyInTheFlipInPutsTheCardInPlaceAndCutStepsNeverRun) {
  game_->ShowTruth(0.0f);
  RunSeconds(0.2);
  TapScreen();  // the press finishes; the release frame runs the short steps
  EXPECT_EQ(State(), GameState::Displaying_Truth);
  EXPECT_EQ(game_->truthCard->position.x, 960.0f);
  EXPECT_EQ(game_->truthCard->scale.y, 0.0f);
  EXPECT_EQ(game_->backSide->scale.y, 1.0f);
  RunSeconds(2.0);  // the cut animation's delayed scale steps would reopen the front
  EXPECT_EQ(game_->truthCard->scale.y, 0.0f);
  EXPECT_EQ(game_->backSide->scale.y, 1.0f);
  EXPECT_EQ(State(), GameState::Displaying_Truth);
}

TEST_F(PresenterTest, DepartureSoundsMovesOffAndReleasesTheDieASecondLater) {
  game_->ShowGo(0.0f);
  ASSERT_GE(Until(GameState::Displaying_Go), 0.0);
  dice_->isDiceThrowable = false;
  auto* rec = engine::Audio::Recorder();
  rec->Clear();
  TapScreen();
  EXPECT_EQ(State(), GameState::Go_OUT);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Kaart-Omdraaien"});
  double left = Until(GameState::Idle, 3.0);
  EXPECT_NEAR(left, 1.5, 0.05);
  EXPECT_EQ(game_->goCard->position.x, 2900.0f);
  EXPECT_EQ(game_->backSide->position.x, 2900.0f);
  EXPECT_TRUE(Has(Sounds(), "Kaart-Weggaan"));
  RunSeconds(0.95);
  EXPECT_FALSE(dice_->isDiceThrowable);
  RunSeconds(0.1);
  EXPECT_TRUE(dice_->isDiceThrowable);
  Frames(1);
  EXPECT_TRUE(game_->tapToRollSprite->activeSelf()) << "the hint shows once the die may go";
}

TEST_F(PresenterTest, ATapDuringTheDepartureFinishesItAtOnce) {
  game_->ShowDare(0.0f);
  ASSERT_GE(Until(GameState::Displaying_Dare), 0.0);
  TapScreen();
  RunSeconds(0.3);
  TapScreen();
  EXPECT_EQ(State(), GameState::Idle);
  EXPECT_EQ(game_->dareCard->position.x, 2900.0f);
  EXPECT_EQ(game_->dareCard->scale.y, 1.0f);
  EXPECT_EQ(game_->backSide->scale.y, 0.0f);
}

TEST_F(PresenterTest, TheShotCardChangesItsPictureASecondAfterArrivingAndAfterLeaving) {
  engine::Sprite* picture = game_->Cards().PictureOf(Card::Shot);
  game_->ShowShot(0.0f);
  EXPECT_EQ(State(), GameState::Shot_IN);
  ASSERT_NEAR(Until(GameState::Displaying_Shot), 0.5, 0.05);
  RunSeconds(0.95);
  EXPECT_EQ(picture->CurrentName(), "ShotCard1");
  EXPECT_FALSE(Has(Sounds(), "SecondShotClip"));
  RunSeconds(0.1);
  EXPECT_EQ(picture->CurrentName(), "ShotCard2");
  EXPECT_TRUE(Has(Sounds(), "SecondShotClip"));
  TapScreen();
  EXPECT_EQ(State(), GameState::Shot_OUT);
  ASSERT_NEAR(Until(GameState::Idle), 0.5, 0.05);
  EXPECT_EQ(game_->shotCard->position.x, 2900.0f);
  RunSeconds(0.95);
  EXPECT_EQ(picture->CurrentName(), "ShotCard2");
  RunSeconds(0.1);
  EXPECT_EQ(picture->CurrentName(), "ShotCard1");
}

TEST_F(PresenterTest, ACardThatLeftFliesInAgainFromTheRight) {
  game_->ShowTruth(0.0f);
  ASSERT_GE(Until(GameState::Displaying_Truth), 0.0);
  TapScreen();
  ASSERT_GE(Until(GameState::Idle), 0.0);
  game_->ShowTruth(0.0f);
  Frames(2);
  EXPECT_GT(game_->truthCard->position.x, 2800.0f);
  EXPECT_LT(game_->truthCard->position.x, 2900.0f);
  ASSERT_GE(Until(GameState::Displaying_Truth), 0.0);
  EXPECT_EQ(game_->truthCard->position.x, 960.0f);
}

TEST_F(PresenterTest, ACompletionForACardOutsideTheTableChangesNothing) {
  game_->SetGameState(GameState::Displaying_Go);
  for (int32_t c : {6, 7, 9, 42, -1}) {
    game_->CardInComplete(Card(c));
    EXPECT_EQ(State(), GameState::Displaying_Go) << c;
  }
}

TEST_F(PresenterTest, NothingFiresIntoAScreenThatHasEnded) {
  game_->ShowShot(0.0f);
  ASSERT_GE(Until(GameState::Displaying_Shot), 0.0);  // the picture change is pending
  game_->ShowDare(0.5f);                              // and a delayed flip-in
  engine_->RegisterScene("Empty",
                         [](std::string*) { return std::make_unique<engine::Screen>("Empty"); });
  Open("Empty");
  engine::Audio::Recorder()->Clear();
  RunSeconds(3.0);
  EXPECT_TRUE(Sounds().empty());
}

}  // namespace

namespace {
// Easy to read: a word too wide for the text box is broken with a hyphen into
// pieces that each fit, so it never runs to the card's edge; the rest of the
// text stays as it is.
TEST(CardSideText, LongWordsBreakWithAHyphenInsideTheBox) {
  struct Case {
    const char* text;
    bool broken;
  };
  const Case cases[] = {
      {"Sing the chorus of a summer hit.", false},
      {"Wie is de vrijgezellenfeestcommissievoorzitter van vanavond?", true},
      {"Supercalifragilisticexpialidocious, said twice.", true},
      {"", false},
  };
  constexpr int kPx = 60, kWidth = 528;
  for (const auto& c : cases) {
    const std::string out = HyphenatedToFit(c.text, "bold", kPx, kWidth);
    if (!c.broken) {
      EXPECT_EQ(out, c.text);
      continue;
    }
    EXPECT_NE(out.find("- "), std::string::npos) << out;
    size_t start = 0;
    while (start <= out.size()) {
      size_t end = out.find(' ', start);
      if (end == std::string::npos) end = out.size();
      const std::string word = out.substr(start, end - start);
      auto size = engine::Fonts::Measure("bold", kPx, word, 0);
      ASSERT_TRUE(size);
      EXPECT_LE(size->x, kWidth) << word;
      start = end + 1;
    }
    std::string joined = out;  // the hyphens taken out give the text back
    for (size_t at = joined.find("- "); at != std::string::npos; at = joined.find("- "))
      joined.erase(at, 2);
    EXPECT_EQ(joined, c.text);
  }
}
}  // namespace
