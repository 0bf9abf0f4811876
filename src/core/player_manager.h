#pragma once
// The roster of the group games: how many play, who they are, their groups and
// jokers, whose turn it is and the play mode. One instance for the whole run;
// nothing of it is stored between runs.
#include <array>
#include <memory>
#include <string>

#include "core/enums.h"

class Player {
 public:
  int32_t jokers = 1;  // may go below zero: nothing bounds it
  std::string name;    // the character's name; the roster's key for a player
  int32_t group = 0;   // 1 or 2
};

class PlayerManager {
 public:
  static PlayerManager& GetInstance();
  // The roster as a new run starts it, mode, maximum and last game included
  // (Reset keeps those); tests begin with it.
  static void ResetForTests();

  void Reset();
  void SetMaxPlayers(int32_t amount);
  void IncreaseNumberOfPlayers();
  void DecreaseNumberOfPlayers();
  int32_t GetNumberOfPlayers() const { return _numberOfPlayers; }
  void SetPlayer(int32_t player, const std::string& name, int32_t group);
  Player* GetPlayer(int32_t player) const;
  Player* GetPlayerByName(const std::string& name) const;
  int32_t GetCurrentPlayerInt() const { return currentPlayer; }
  Player* GetCurrentPlayer() const { return GetPlayer(currentPlayer); }
  void NextPlayer();
  // Player 1 to move, as play begins.
  void FirstPlayersTurn();
  int32_t GetGroup() const { return group; }
  void SetGroup(int32_t g) { group = g; }
  void GroupLosesJokers(int32_t group);
  void GroupWinsJokers(int32_t group);
  GameMode GetGameMode() const { return gameMode; }
  void SetGameMode(GameMode mode) { gameMode = mode; }
  int32_t GetMaxPlayers() const { return _maxPlayers; }

  // The carousel position of the game chosen last (0 Classic ... 4 Party).
  int32_t lastGame = 0;

  static constexpr int kEntries = 9;

 private:
  PlayerManager() = default;
  static int32_t Clamp(int32_t value, int32_t low, int32_t high);

  int32_t _maxPlayers = 0;
  int32_t _numberOfPlayers = 1;
  int32_t currentPlayer = 1;
  GameMode gameMode = GameMode::Shots;
  std::array<std::shared_ptr<Player>, kEntries> players{};
  int32_t group = 0;
};
