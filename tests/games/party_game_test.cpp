// The Party game on the group layer: faces, the joker panels, the win-a-joker
// panel's three buttons, pay-a-joker from the start, the losing-player
// portraits and the turn.
#include <gtest/gtest.h>

#include "dice_helpers.h"

#include <random>

#include "engine/clock.h"
#include "group_fixture.h"

namespace {

using engine::Input;
using S = PartyGameState;
using PartyTest = gamestest::GroupTest<PartyGameSceneScript>;

TEST_F(PartyTest, EachFaceBringsItsKindAndNoFaceTheCardDiesKind) {
  PlayJokers(3);
  const Card kinds[6] = {Card::Double,  Card::Battle,  Card::Go,
                         Card::Mission, Card::Mystery, Card::Trouble};
  for (int face = 1; face <= 6; ++face) {
    StopDieOn(face);
    const CardKind* k = game_->CardUp();
    ASSERT_NE(k, nullptr) << face;
    EXPECT_EQ(k->card, kinds[face - 1]) << face;
    // Back to Idle for the next face, the quick way.
    Reopen();
    PlayJokers(3);
  }
  game_->card = Card::Go;  // the card-die's kind
  game_->SetGameState(S::DiceRolling);
  dice_->diceCount = 0;
  game_->ShowCard();
  EXPECT_EQ(S(), S::Go_IN);
}

TEST_F(PartyTest, TheBattleCardTakesItsFullTimeAndAMysteryCanBeHurried) {
  PlayJokers(2);
  // The sound list is compared whole below, so whatever the set-up recorded has to go first.
  engine::Audio::Recorder()->Clear();
  StopDieOn(FaceOf(Card::Battle));
  ASSERT_EQ(S(), S::Battle_IN);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"MissionClip"}) << "Battle sounds like Mission";
  RunSeconds(0.3);
  TapTable();
  EXPECT_EQ(S(), S::Battle_IN);
  // Measured after the 0.3 s and the tap above: had that tap cut the entry short, less than a
  // second would be left.
  ASSERT_GE(Until(S::Displaying_Battle), 1.0);
  TapTable();
  ASSERT_EQ(S(), S::Battle_OUT);
  RunSeconds(0.3);
  TapTable();
  EXPECT_EQ(S(), S::Battle_OUT);
  ASSERT_GE(Until(S::ChooseLosingGroup), 1.0);
  ASSERT_TRUE(TapNode("group1Button"));
  // The die is not ready the moment Idle returns, so the tests wait 1.1 s before they stop it on
  // the next face.
  RunSeconds(1.1);

  StopDieOn(FaceOf(Card::Mystery));
  RunSeconds(0.2);
  TapTable();
  Frames(1);
  EXPECT_EQ(S(), S::Displaying_Mystery) << "finished at once";
}

TEST_F(PartyTest, JokerPanelsHaveNoFloorAndPassTheTurn) {
  PlayJokers(3);
  Player* first = Roster().GetPlayer(1);
  // A player starts with one joker, so the count is set to 0 to let Trouble take it below zero: 0
  // - 1 = -1.
  first->jokers = 0;
  StopDieOn(FaceOf(Card::Trouble));
  EXPECT_EQ(S(), S::Displaying_Trouble);
  EXPECT_EQ(first->jokers, -1);
  ASSERT_NE(OnScreen("jokers"), nullptr);
  // The player's count changes at once, but the row's label is read only after a frame has run.
  Frames(1);
  EXPECT_EQ(game_->playerRows[1]->FindChild("jokers")->Get<engine::TextLabel>()->Committed(), "-1")
      << "shown as it is";
  // A joker panel has no way-out state to wait for: one tap leads straight to Idle and hands the
  // turn on.
  TapTable();
  EXPECT_EQ(S(), S::Idle);
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 2);
  RunSeconds(1.1);
  StopDieOn(FaceOf(Card::Double));
  EXPECT_EQ(Roster().GetPlayer(2)->jokers, 2);
  TapTable();
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 3);
}

TEST_F(PartyTest, TheTurnGoesRoundWithOneAndThreePlayers) {
  for (int n : {1, 3}) {
    Reopen();
    PlayJokers(n);
    std::vector<int> turns;
    // Four rounds are one more than the larger group, so the wrap from player 3 to 1 shows. The
    // player is noted before the die stops, which makes turns[i] the one who throws in round i.
    for (int i = 0; i < 4; ++i) {
      turns.push_back(Roster().GetCurrentPlayerInt());
      StopDieOn(FaceOf(Card::Mission));
      ASSERT_GE(Until(S::Displaying_Mission), 0.0);
      TapTable();
      ASSERT_GE(Until(S::Idle), 0.0);
      RunSeconds(1.1);
    }
    EXPECT_EQ(turns, n == 1 ? (std::vector<int>{1, 1, 1, 1}) : (std::vector<int>{1, 2, 3, 1}));
  }
}

// Five players: three picks in group 1, two in group 2; the prompt changes
// with the group sound at the third pick. The portraits stand where Party's
// rule puts them, at Party's size and height.
TEST_F(PartyTest, FivePlayersSplitThreeAndTwoAndThePortraitsStandInTwoRows) {
  ASSERT_TRUE(TapNode("MoreButton"));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapNode("MoreButton"));
  ASSERT_TRUE(TapNode("NumberOfPlayersDoneButton"));
  RunSeconds(0.3);
  engine::Audio::Recorder()->Clear();
  const std::string first = game_->chooseCharactersTextMesh->Committed();
  for (const char* c : {"Pirate", "Unicorn"}) ASSERT_TRUE(TapNode(c));
  EXPECT_EQ(game_->chooseCharactersTextMesh->Committed(), first);
  EXPECT_TRUE(Sounds().empty());
  ASSERT_TRUE(TapNode("Rocker"));
  EXPECT_NE(game_->chooseCharactersTextMesh->Committed(), first);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"GroupClip"});
  for (const char* c : {"Diva", "Wizard"}) ASSERT_TRUE(TapNode(c));
  std::vector<int> groups;
  for (int k = 1; k <= 5; ++k) groups.push_back(Roster().GetPlayer(k)->group);
  EXPECT_EQ(groups, (std::vector<int>{1, 1, 1, 2, 2}));

  auto* container = game_->playerLoseDialog->FindChild("characterContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->position, glm::vec3(0, 0, -1));
  // Two above, three below, each row centred and in order left to right.
  const glm::vec3 want[5] = {
      {-170, -1, 75}, {170, -1, 75}, {-340, -1, -265}, {0, -1, -265}, {340, -1, -265}};
  ASSERT_EQ(container->children().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(container->children()[i]->position, want[i]) << i;
    EXPECT_EQ(container->children()[i]->scale, glm::vec3(600.0f));
  }
}

TEST_F(PartyTest, PickingOnesOwnPortraitAfterAGoChangesNothing) {
  PlayJokers(3);
  StopDieOn(FaceOf(Card::Go));
  ASSERT_GE(Until(S::Displaying_Go), 0.0);
  EXPECT_EQ(OnScreen("payAJokerButton"), nullptr) << "hidden with Go";
  TapTable();
  ASSERT_GE(Until(S::ChooseLosingPlayer), 0.0);
  // Pirate is player 1's portrait, and player 1 threw the Go. No joker moves, so the count stays
  // at 1, yet the turn still passes to player 2.
  ASSERT_TRUE(TapNode("Pirate"));
  EXPECT_EQ(Roster().GetPlayer(1)->jokers, 1);
  EXPECT_EQ(S(), S::Idle);
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 2);
}

// The win-a-joker panel's buttons: the press is not a tap (the panel stays),
// the release closes the panel once and passes the turn once, and the chosen
// card comes in a second later for the next player. The panel is back in
// view at the next Double, and the buttons do nothing once it has gone.
TEST_F(PartyTest, TheWinAJokerPanelsButtonsActOnceOnRelease) {
  PlayJokers(3);
  engine::Node* panel = game_->winJokerDialog;
  const glm::vec3 hidden = panel->position;
  StopDieOn(FaceOf(Card::Double));
  const glm::vec3 shown = panel->position;
  EXPECT_EQ(shown, hidden - glm::vec3(2000, 0, 0));
  engine::Node* mission = OnScreen("missionButton");
  ASSERT_NE(mission, nullptr);
  glm::vec2 at = Input::ToTopLeft(engine_->Live()->ScreenPointOf(*mission));
  Input::FeedPointerDown(at);
  Frames(1);
  EXPECT_EQ(S(), S::Displaying_Double) << "the press is not a tap";
  EXPECT_EQ(panel->position, shown);
  Input::FeedPointerUp(at);
  Frames(1);
  EXPECT_EQ(S(), S::Mission_IN);
  EXPECT_EQ(panel->position, hidden) << "moved away once";
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 2) << "the turn passed once";
  Frames(1);
  EXPECT_EQ(game_->playerAvatarDict[2]->CurrentName(), "avatar_unicorn_active")
      << "the one who plays the chosen card is lit while it is up";
  EXPECT_EQ(game_->playerAvatarDict[1]->CurrentName(), "avatar_pirate");
  game_->mysteryButton->Released.Raise(*game_->mysteryButton);
  game_->troubleButton->Released.Raise(*game_->troubleButton);
  EXPECT_EQ(S(), S::Mission_IN) << "the buttons act only while the panel is shown";
  EXPECT_EQ(panel->position, hidden);
  RunSeconds(1.2);
  EXPECT_FALSE(dice_->isDiceThrowable) << "no throw with a card up";
  ASSERT_GE(Until(S::Displaying_Mission), 0.0);
  TapTable();
  ASSERT_GE(Until(S::Idle), 0.0);
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 3);
  RunSeconds(1.1);
  StopDieOn(FaceOf(Card::Double));
  EXPECT_EQ(panel->position, shown) << "back in view";
  ASSERT_TRUE(TapNode("troubleButton"));
  EXPECT_EQ(S(), S::Displaying_Trouble);
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 1);
}

// Pay-a-joker is there from the start, but a press on it before the players
// are set or in Idle takes no joker and throws no die; on a Mission it pays.
TEST_F(PartyTest, PayAJokerPaysOnlyForAMissionOrMystery) {
  int throws = 0;
  // Counts throws so that a press on the button which also reached the die would show.
  dice_->DiceThrown.Add([&](DiceSwipeControl&, const DiceEventArgs&) { ++throws; });
  EXPECT_NE(OnScreen("payAJokerButton"), nullptr);
  ASSERT_TRUE(TapNode("payAJokerButton"));
  PlayJokers(2);
  ASSERT_TRUE(dice_->isDiceThrowable);
  ASSERT_TRUE(TapNode("payAJokerButton"));
  EXPECT_EQ(throws, 0);
  EXPECT_EQ(Roster().GetPlayer(1)->jokers, 1);
  StopDieOn(FaceOf(Card::Mission));
  ASSERT_GE(Until(S::Displaying_Mission), 0.0);
  ASSERT_TRUE(TapNode("payAJokerButton"));
  // Paying takes the one joker (1 - 1 = 0) and sends the card out, after which the turn passes as
  // it does after a tap.
  EXPECT_EQ(S(), S::Mission_OUT);
  EXPECT_EQ(Roster().GetPlayer(1)->jokers, 0);
  ASSERT_GE(Until(S::Idle), 0.0);
  EXPECT_EQ(Roster().GetCurrentPlayerInt(), 2);
  RunSeconds(1.1);
  StopDieOn(FaceOf(Card::Trouble));
  ASSERT_TRUE(TapNode("payAJokerButton"));
  EXPECT_EQ(S(), S::Idle) << "the press closes the panel";
  // Player 2 goes from 1 to 0 by the Trouble alone. Jokers have no floor, so a press that also
  // charged would leave -1 here.
  EXPECT_EQ(Roster().GetPlayer(2)->jokers, 0) << "the Trouble's joker, and no other";
}

TEST_F(PartyTest, TheDieIsLockedUntilThePlayersAreSet) {
  // Well past the pause that follows a return to Idle, so a lock that merely ran out with time
  // would be found.
  RunSeconds(2.0);
  EXPECT_FALSE(dice_->isDiceThrowable);
  EXPECT_EQ(S(), S::NumberOfPlayers);
  PlayJokers(1);
  EXPECT_TRUE(dice_->isDiceThrowable);
}

TEST_F(PartyTest, RandomTapsNeverWedgeTheGame) {
  PlayJokers(5);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> action(0, 9);
  static const char* kButtons[] = {"missionButton", "mysteryButton", "troubleButton",
                                   "group1Button",  "group2Button",  "payAJokerButton",
                                   "Pirate",        "Diva"};
  int cards = 0;
  double idleSince = -1;
  for (int frame = 0; frame < 4000; ++frame) {
    if (const int a = action(rng); !gamestest::RandomPointerStep(rng, a) && a == 3) {
      if (!Input::PointerHeld()) TapNode(kButtons[rng() % 8]);
    }
    PartyGameState before = S();
    Frames(1);
    // A tap on the help button opens the page over the game, which stands
    // still under it; closed again as a player would.
    if (engine_->Live()->Paused()) {
      ASSERT_TRUE(TapNode("gameHelpClose"));
      Frames(1);
      idleSince = -1;
      continue;
    }
    if (before != S::Idle && S() == S::Idle) ++cards;
    if (S() == S::Idle) {
      if (idleSince < 0) idleSince = engine::Time::Now();
      ASSERT_FALSE(engine::Time::Now() - idleSince > 1.2 && !dice_->isDiceThrowable)
          << "frame " << frame;
    } else {
      idleSince = -1;
    }
  }
  EXPECT_GT(cards, 5);
}

}  // namespace
