// The roster of the group games.
#include <gtest/gtest.h>

#include "core/audio_emitter.h"
#include "core/player_manager.h"
#include "core/process_state.h"
#include "engine/log.h"

namespace {

// Works on the one shared PlayerManager. Reset keeps the mode, the maximum and lastGame, so SetUp
// writes those three by hand; otherwise values from an earlier test would carry over.
class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.Reset();
    pm.SetMaxPlayers(6);
    pm.SetGameMode(GameMode::Shots);
    pm.lastGame = 0;
  }
  PlayerManager& pm = PlayerManager::GetInstance();
};

TEST_F(RosterTest, AFreshGameHasOnePlayerAndNoEntries) {
  EXPECT_EQ(pm.GetNumberOfPlayers(), 1);
  EXPECT_EQ(pm.GetCurrentPlayerInt(), 1);
  EXPECT_EQ(pm.GetGroup(), 0);
  EXPECT_EQ(pm.GetGameMode(), GameMode::Shots);
  // Entry 0 is checked too, although the tests below fill entries from 1.
  for (int i = 0; i < PlayerManager::kEntries; ++i) EXPECT_EQ(pm.GetPlayer(i), nullptr);
  EXPECT_EQ(pm.GetCurrentPlayer(), nullptr);
}

TEST_F(RosterTest, CountStaysBetweenOneAndTheMaximum) {
  // Starts at 1, so the sixth increase would make 7 and is held at the maximum of 6.
  for (int i = 0; i < 6; ++i) pm.IncreaseNumberOfPlayers();
  EXPECT_EQ(pm.GetNumberOfPlayers(), 6);
  // Eight decreases from 6 would end at -2; the count stops at 1.
  for (int i = 0; i < 8; ++i) pm.DecreaseNumberOfPlayers();
  EXPECT_EQ(pm.GetNumberOfPlayers(), 1);
}

TEST_F(RosterTest, TurnPassesRoundAndSetMaxPlayersRestartsIt) {
  pm.IncreaseNumberOfPlayers();
  pm.IncreaseNumberOfPlayers();
  std::vector<int> turns;
  // Three players, starting from player 1: five passes show the wrap after 3 and a second round.
  for (int i = 0; i < 5; ++i) {
    pm.NextPlayer();
    turns.push_back(pm.GetCurrentPlayerInt());
  }
  EXPECT_EQ(turns, (std::vector<int>{2, 3, 1, 2, 3}));
  // Only the turn restarts; the three players stay.
  pm.SetMaxPlayers(8);
  EXPECT_EQ(pm.GetCurrentPlayerInt(), 1);
  EXPECT_EQ(pm.GetNumberOfPlayers(), 3);

  pm.Reset();
  pm.NextPlayer();
  EXPECT_EQ(pm.GetCurrentPlayerInt(), 1);  // one player keeps the turn
}

// A turn that stands past the count (the count lowered while player 3 was to
// move) wraps to player 1 instead of counting on past the players.
TEST_F(RosterTest, TheTurnWrapsWhenItStandsPastTheCount) {
  pm.IncreaseNumberOfPlayers();
  pm.IncreaseNumberOfPlayers();
  pm.NextPlayer();
  pm.NextPlayer();
  ASSERT_EQ(pm.GetCurrentPlayerInt(), 3);
  pm.DecreaseNumberOfPlayers();
  // The turn is 3 and the count now 2. A wrap that only tested for equality with the count would
  // go on to 4.
  pm.NextPlayer();
  EXPECT_EQ(pm.GetCurrentPlayerInt(), 1);
  // Moves the turn to 2, so that FirstPlayersTurn has something to undo.
  pm.NextPlayer();
  pm.FirstPlayersTurn();
  EXPECT_EQ(pm.GetCurrentPlayerInt(), 1);
}

TEST_F(RosterTest, PlayersAndGroupJokers) {
  engine::LogCapture log;
  pm.SetPlayer(1, "Anna", 1);
  pm.SetPlayer(2, "Bo", 2);
  pm.SetPlayer(3, "anna", 1);
  // Gives Anna a different number from the others, so that the loss below takes her from 0 to -1
  // while anna in the same group goes from 1 to 0.
  pm.GetPlayer(1)->jokers = 0;
  pm.SetPlayer(2, "Bo", 2);  // replaced: a new player with one joker
  EXPECT_TRUE(log.InOrder({"Setting player 1 with name Anna", "Player at index 1 is Anna"}));

  pm.GroupLosesJokers(1);
  EXPECT_EQ(pm.GetPlayer(1)->jokers, -1);  // no floor
  EXPECT_EQ(pm.GetPlayer(3)->jokers, 0);
  EXPECT_EQ(pm.GetPlayer(2)->jokers, 1);
  // One line for each member of group 1; Bo in group 2 is left alone.
  EXPECT_EQ(log.Count("Removing a joker from"), 2);
  EXPECT_TRUE(log.Contains("Removing a joker from Anna in group 1"));
  pm.GroupWinsJokers(2);
  EXPECT_TRUE(log.Contains("Adding a joker to Bo in group 2"));
  EXPECT_EQ(pm.GetPlayer(2)->jokers, 2);

  EXPECT_EQ(pm.GetPlayerByName("Anna"), pm.GetPlayer(1));
  EXPECT_EQ(pm.GetPlayerByName("anna"), pm.GetPlayer(3));  // case-sensitive
  EXPECT_EQ(pm.GetPlayerByName("Cas"), nullptr);
  // Entries 1 and 4 now both hold this exact name.
  pm.SetPlayer(4, "Anna", 2);
  EXPECT_EQ(pm.GetPlayerByName("Anna"), pm.GetPlayer(1));  // lowest entry wins
}

TEST_F(RosterTest, ResetKeepsModeMaximumAndLastGame) {
  pm.SetGameMode(GameMode::Jokers);
  pm.lastGame = 3;
  pm.SetGroup(2);
  pm.SetPlayer(1, "Anna", 1);
  pm.IncreaseNumberOfPlayers();
  // Everything was moved off its starting value first, so each check below tells kept from
  // cleared.
  pm.Reset();
  EXPECT_EQ(pm.GetGameMode(), GameMode::Jokers);
  EXPECT_EQ(pm.GetMaxPlayers(), 6);
  EXPECT_EQ(pm.lastGame, 3);
  EXPECT_EQ(pm.GetGroup(), 0);
  EXPECT_EQ(pm.GetNumberOfPlayers(), 1);
  EXPECT_EQ(pm.GetPlayer(1), nullptr);
}

// Unlike Reset, the reset between tests also forgets mode, maximum and last
// game, and turns the sound back on.
TEST_F(RosterTest, TheProcessResetGivesTheRosterAndSoundOfANewRun) {
  pm.SetGameMode(GameMode::Jokers);
  pm.lastGame = 3;
  pm.SetGroup(2);
  pm.SetPlayer(1, "Anna", 1);
  pm.IncreaseNumberOfPlayers();
  pm.NextPlayer();
  AudioManager::soundEnabled = false;
  core::ResetProcessState();
  EXPECT_EQ(pm.GetGameMode(), GameMode::Shots);
  // Zero, not the 6 set by the fixture: a new run has no maximum until SetMaxPlayers is called.
  EXPECT_EQ(pm.GetMaxPlayers(), 0);
  EXPECT_EQ(pm.lastGame, 0);
  EXPECT_EQ(pm.GetGroup(), 0);
  EXPECT_EQ(pm.GetNumberOfPlayers(), 1);
  EXPECT_EQ(pm.GetCurrentPlayerInt(), 1);
  EXPECT_EQ(pm.GetPlayerByName("Anna"), nullptr);
  EXPECT_TRUE(AudioManager::soundEnabled);
}

}  // namespace
