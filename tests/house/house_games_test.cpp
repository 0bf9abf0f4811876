// The house rules in the written games: the dare timer on the card, the
// easy-to-read text side and reduced motion, named players with their tags
// and {player} on a card; and, with every switch off, nothing of them at all.
#include <gtest/gtest.h>

#include "content/language_manager.h"
#include "engine/clock.h"
#include "engine/fonts.h"
#include "engine/text_input.h"
#include "engine/tween.h"
#include "games/beach_fixture.h"
#include "games/group_fixture.h"
#include "house/card_decor.h"
#include "house/card_mixer.h"
#include "house/house.h"
#include "house/house_settings.h"
#include "house/own_cards.h"
#include "house/player_names.h"

namespace {
using house::CardSource;
using house::HouseSettings;

class HouseBeach : public gamestest::BeachTest {
 protected:
  // The rules go in before the base SetUp, so whatever that starts up already runs with them.
  void SetUp() override {
    house::InstallHouseRules();
    BeachTest::SetUp();
  }
  // Null while the card's back has no timer node. Seconds and Lit use the result unchecked, so
  // they may be called only once a timer has been made.
  house::CardTimer* Ring() {
    engine::Node* n = game_->backSide->FindChild("houseTimer");
    return n ? engine_->Live()->BehaviourOn<house::CardTimer>(n) : nullptr;
  }
  std::string Seconds() { return Ring()->seconds->Committed(); }
  // Counts the ticks whose sprite is enabled; each flag adds 0 or 1. The nodes are named tick0 up
  // to kTicks - 1 and must all exist.
  int Lit() {
    int n = 0;
    for (int i = 0; i < house::CardTimer::kTicks; ++i)
      n += Ring()->node().FindChild("tick" + std::to_string(i))->Get<engine::Sprite>()->enabled;
    return n;
  }
};

TEST_F(HouseBeach, WithEveryRuleOffACardIsAsWritten) {
  game_->ShowDare(0.0f);
  Until(GameState::Displaying_Dare);
  EXPECT_EQ(game_->backSide->Get<engine::Sprite>()->CurrentName(), "back_dare");
  // The plain text size, which the easy-to-read test takes as its base.
  EXPECT_EQ(game_->cardText->fontSize, 46.0f);
  EXPECT_EQ(game_->backSide->FindChild("houseTimer"), nullptr);
  EXPECT_EQ(engine_->Live()->FindNode("houseNotice"), nullptr);
  EXPECT_EQ(game_->cardText->Committed().find("{player}"), std::string::npos);
}

TEST_F(HouseBeach, TheTimerRunsDownOnADareTicksAndRingsAndGoesWithTheCard) {
  HouseSettings::SetTimerSeconds(Game::Beach, 30);
  game_->ShowDare(0.0f);
  Until(GameState::Displaying_Dare);
  ASSERT_NE(Ring(), nullptr);
  EXPECT_TRUE(Ring()->node().ActiveInHierarchy());
  EXPECT_EQ(Seconds(), "30");
  // With 30 seconds set, the lit ticks match the number shown, at the start and again halfway.
  EXPECT_EQ(Lit(), 30);
  RunSeconds(15.0);
  EXPECT_EQ(Seconds(), "15");
  EXPECT_EQ(Lit(), 15);
  // Drops the sounds made so far, so the list below holds only those of the last 15 seconds.
  engine::Audio::Recorder()->Clear();
  // The extra tenth carries the clock past zero, so the end sound falls inside this run.
  RunSeconds(15.1);
  EXPECT_EQ(Seconds(), "0");
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"TimerTick", "TimerTick", "TimerTick", "TimerTick",
                                                "TimerTick", "TimerEnd"}));
  EXPECT_EQ(State(), GameState::Displaying_Dare) << "the card stays until it is tapped away";
  RunSeconds(5.0);
  EXPECT_EQ(Sounds().size(), 6u) << "nothing more once it has run out";
  TapScreen();
  // The timer's node is switched off, not removed: Ring still finds it after the tap.
  EXPECT_FALSE(Ring()->node().ActiveInHierarchy());
  Until(GameState::Idle);
}

// The help page over the game stops the dare timer with the rest of the
// game: it goes on from where it was once the page is closed.
TEST_F(HouseBeach, TheHelpPageOverTheGameStopsTheTimer) {
  HouseSettings::SetTimerSeconds(Game::Beach, 30);
  game_->ShowDare(0.0f);
  Until(GameState::Displaying_Dare);
  RunSeconds(10.0);
  EXPECT_EQ(Seconds(), "20");
  ASSERT_TRUE(TapNode("gameHelpButton"));
  ASSERT_TRUE(engine_->Live()->Paused());
  // As long as the time that was left: a timer still running under the page would stand at 0 by
  // now.
  RunSeconds(20.0);
  EXPECT_EQ(Seconds(), "20") << "stands still under the page";
  EXPECT_EQ(State(), GameState::Displaying_Dare);
  ASSERT_TRUE(TapNode("gameHelpClose"));
  Frames(2);
  EXPECT_FALSE(engine_->Live()->Paused());
  EXPECT_EQ(Seconds(), "20");
  // 35 seconds have passed on the clock, 10 + 20 + 5, but only the 15 outside the page count,
  // which leaves 15 of the 30.
  RunSeconds(5.0);
  EXPECT_EQ(Seconds(), "15");
}

TEST_F(HouseBeach, ATapAwayStopsTheTimerAndOnlyTimedKindsHaveOne) {
  // The tap comes after 3 seconds, with 57 to go. The 60 seconds run further down cover them all,
  // so a timer that was still going would have ticked and rung in that time.
  HouseSettings::SetTimerSeconds(Game::Beach, 60);
  game_->ShowBattle(0.0f);
  Until(GameState::Displaying_Battle);
  RunSeconds(3.0);
  TapScreen();
  EXPECT_FALSE(Ring()->node().ActiveInHierarchy());
  Until(GameState::Idle);
  // Cleared only once the game is back in Idle, so that the sounds of the card and its leaving are
  // not taken for the timer's.
  engine::Audio::Recorder()->Clear();
  RunSeconds(60.0);
  EXPECT_TRUE(Sounds().empty()) << "a stopped timer never ticks";
  game_->ShowTruth(0.0f);
  Until(GameState::Displaying_Truth);
  // The node made for the Battle card is still there, so this checks that it stays hidden on a
  // Truth card, not that it is missing.
  EXPECT_FALSE(Ring()->node().ActiveInHierarchy()) << "Truth cards have no timer";
  HouseSettings::SetTimerSeconds(Game::Beach, 0);
}

TEST_F(HouseBeach, EasyToReadSetsTheTextLargerOnAHighContrastSideWithoutMotion) {
  HouseSettings::SetEasyRead(true);
  game_->ShowGo(0.0f);
  // Collects the x of both sides of the card after every frame. A single value at the end means
  // that neither side moved in any frame; a flight would leave many.
  std::set<float> xs;
  while (State() != GameState::Displaying_Go) {
    Frames(1);
    xs.insert(game_->goCard->position.x);
    xs.insert(game_->backSide->position.x);
  }
  EXPECT_EQ(xs, (std::set<float>{960.0f})) << "no flight: the card stands in place";
  EXPECT_EQ(game_->backSide->Get<engine::Sprite>()->CurrentName(), "back_hc_go");
  // 1.3 times 46 is 59.8, the least size allowed here.
  EXPECT_GE(game_->cardText->fontSize, 1.3f * 46.0f);
  // Measures the text at its larger size, wrapped to the width of its box, to show that it still
  // fits the room on the card, at most 528 by 576.
  auto size = engine::Fonts::Measure("bold", int(game_->cardText->fontSize),
                                     game_->cardText->Committed(), int(game_->cardText->box.x));
  ASSERT_TRUE(size);
  EXPECT_LE(size->x, 528);
  EXPECT_LE(size->y, 576);
  EXPECT_EQ(game_->backsideTarget->node().position.y, -322.0f);
  TapScreen();
  std::set<float> leaving;
  while (State() != GameState::Idle) {
    Frames(1);
    leaving.insert(game_->backSide->position.x);
  }
  // The card jumps from its place to 2900 in one step; with a flight there would be values in
  // between.
  EXPECT_EQ(leaving, (std::set<float>{960.0f, 2900.0f}));
  HouseSettings::SetEasyRead(false);
}

TEST_F(HouseBeach, PlayerInABeachCardIsYouAndOwnOnlyCardsComeWithANotice) {
  // Only dare gets an own text. Truth has none, so further down it falls back to the built-in list
  // and brings up the notice.
  ASSERT_TRUE(house::OwnCards::Write(Game::Beach, "dare", Language::en,
                                     {"{player} sings. Then {player} bows."}));
  HouseSettings::SetCards(Game::Beach, CardSource::Own);
  // Loads the lists again under the switch just set.
  house::ReloadCardLists();
  game_->ShowDare(0.0f);
  // Each {player} is replaced, not just the first, and by plain substitution: the verb stays as it
  // was written, hence "You sings".
  EXPECT_EQ(game_->cardText->Committed(), "You sings. Then you bows.");
  Until(GameState::Displaying_Dare);
  TapScreen();
  Until(GameState::Idle);
  game_->ShowTruth(0.0f);
  engine::Node* notice = engine_->Live()->FindNode("houseNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->ActiveInHierarchy());
  EXPECT_EQ(notice->FindChild("noticeText")->Get<engine::TextLabel>()->Committed(),
            "No own TRUTH cards yet: playing the built-in ones.");
  // Just past the notice's own time. The node is then hidden but still exists, so the pointer
  // taken above can be asked again.
  RunSeconds(house::HouseNotice::kSeconds + 0.1);
  EXPECT_FALSE(notice->ActiveInHierarchy());
}

// ---------------------------------------------------------------- names
class HouseHen : public gamestest::GroupTest<HenGameSceneScript> {
 protected:
  void SetUp() override {
    house::InstallHouseRules();
    GroupTest::SetUp();
  }
  // Gives "-" for a missing node as well as for a missing tag, so a failed check shows a readable
  // difference instead of crashing. The name is in the label of the tag's first child.
  std::string Tag(engine::Node* on) {
    engine::Node* tag = on ? on->FindChild("houseNameTag") : nullptr;
    return tag ? tag->children().front()->Get<engine::TextLabel>()->Committed() : "-";
  }
  // The portrait button of a character on the losing-player panel, found by the character's name;
  // null if nobody plays it.
  engine::Node* Button(const std::string& character) {
    return game_->playerLoseDialog->FindChild("characterContainer/" + character);
  }
  // The frame after the text lets the game take it in before the next key is fed.
  void Type(const std::string& s) {
    engine::TextInput::FeedText(s);
    Frames(1);
  }
};

TEST_F(HouseHen, NamesAreAskedShownUnderTheAvatarsAndOnTheButtons) {
  // Set before the players are picked, because the names panel comes up as soon as the last one is
  // chosen.
  HouseSettings::SetNamePlayers(true);
  PlayJokers(3, {"Pirate", "Unicorn", "Rocker"});
  ASSERT_TRUE(OnScreen("houseNames"));
  Type("Anna");
  // Enter closes one name and moves on to the next player, so the B's below go to player 2.
  engine::TextInput::FeedKey(engine::EditKey::Enter);
  Frames(1);
  Type(std::string(200, 'B'));  // cut to the limit
  engine::TextInput::FeedKey(engine::EditKey::Enter);
  Frames(1);
  // The third keeps the character's name.
  ASSERT_TRUE(TapNode("playButton"));
  Frames(1);
  EXPECT_FALSE(OnScreen("houseNames"));
  EXPECT_EQ(house::PlayerNames::Of(1), "Anna");
  EXPECT_EQ(house::PlayerNames::Of(2), std::string(house::kMaxNameChars, 'B'));
  EXPECT_EQ(house::PlayerNames::Of(3), "Rocker");
  EXPECT_EQ(Tag(game_->playerRows[1]), "Anna");
  EXPECT_EQ(Tag(Button("Pirate")), "Anna");
  // The labels carry the player's number: buttonTag1 on the portrait button, nameTag2 on the
  // second player's row.
  EXPECT_NE(Button("Pirate")->FindChild("houseNameTag/buttonTag1"), nullptr);
  EXPECT_EQ(Tag(game_->playerRows[3]), "Rocker");
  // A long name is cut to its tag, never wider than the plate it sits on.
  const std::string longTag = Tag(game_->playerRows[2]);
  // The ellipsis takes three bytes in UTF-8, so the last three bytes are that one character.
  EXPECT_EQ(longTag.substr(longTag.size() - 3), "\u2026");
  auto* plate = game_->playerRows[2]->FindChild("houseNameTag")->Get<engine::Sprite>();
  auto* label = game_->playerRows[2]->FindChild("houseNameTag/nameTag2")->Get<engine::TextLabel>();
  EXPECT_LE(engine::Fonts::Measure("bold", int(label->fontSize), longTag)->x, plate->size.x);
  EXPECT_EQ(S(), HenGameState::Idle) << "the game goes on as written";
  // Typed names are kept apart from the roster, so whatever looks a player up by character still
  // finds "Pirate".
  EXPECT_EQ(Roster().GetPlayer(1)->name, "Pirate") << "the roster keeps its characters";
}

TEST_F(HouseHen, PlayerOnACardNamesWhoseTurnItIsAndNamesEndWithTheGame) {
  ASSERT_TRUE(house::OwnCards::Write(Game::Hen, "truth", Language::en,
                                     {"{player}, what is your secret talent?"}));
  HouseSettings::SetCards(Game::Hen, CardSource::Own);
  HouseSettings::SetNamePlayers(true);
  PlayJokers(2, {"Diva", "Robot"});
  // No Enter follows: Play takes over what stands in the open field. Robot is left without a typed
  // name.
  Type("Zoë");
  ASSERT_TRUE(TapNode("playButton"));
  Frames(1);
  StopDieOn(FaceOf(Card::Truth));
  // The name is already on the card when the die has stopped, before the card is fully shown.
  EXPECT_EQ(game_->cardText->Committed(), "Zoë, what is your secret talent?");
  Until(Shown(Card::Truth));
  TapTable();
  // The turn has passed to player 2 by the time the game is Idle again, so the same text now names
  // Robot.
  Until(State::Idle);
  StopDieOn(FaceOf(Card::Truth));
  EXPECT_EQ(game_->cardText->Committed(), "Robot, what is your secret talent?")
      << "the next player kept the character's name";
  Reopen();  // a new game: the names were that game's only
  EXPECT_FALSE(house::PlayerNames::Known());
}

TEST_F(HouseHen, WithoutTheSwitchNoNamesAreAskedAndNoTagsAppear) {
  PlayJokers(3);
  EXPECT_FALSE(OnScreen("houseNames"));
  // These look for the tag node itself, since Tag would answer "-" for a missing row or button
  // too.
  EXPECT_EQ(game_->playerRows[1]->FindChild("houseNameTag"), nullptr);
  EXPECT_EQ(Button("Pirate")->FindChild("houseNameTag"), nullptr);
}

}  // namespace
