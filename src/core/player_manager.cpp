/*
 * Keeps the roster slots, the turn and the jokers of each group's players. Turns run from 1 up to
 * the player count, so slot 0 can be filled but the turn never reaches it. Changing the count
 * neither fills nor clears slots: SetPlayer fills them, and a slot not yet set reads as null.
 */
#include "core/player_manager.h"

#include "engine/log.h"

using engine::Log;

PlayerManager& PlayerManager::GetInstance() {
  static PlayerManager theInstance;
  return theInstance;
}

void PlayerManager::ResetForTests() {
  // Assigning into the static object keeps its address, so references from GetInstance stay valid,
  // while Player pointers handed out earlier do not.
  GetInstance() = PlayerManager();
}

void PlayerManager::Reset() {
  group = 0;
  _numberOfPlayers = 1;
  currentPlayer = 1;
  players = {};
}

void PlayerManager::SetMaxPlayers(int32_t amount) {
  // The player count is left alone here and meets the new maximum at the next increase or
  // decrease.
  _maxPlayers = amount;
  currentPlayer = 1;
}

// The lower bound is tested first, as the game always has.
int32_t PlayerManager::Clamp(int32_t value, int32_t low, int32_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

void PlayerManager::IncreaseNumberOfPlayers() {
  _numberOfPlayers = Clamp(_numberOfPlayers + 1, 1, _maxPlayers);
}

void PlayerManager::DecreaseNumberOfPlayers() {
  _numberOfPlayers = Clamp(_numberOfPlayers - 1, 1, _maxPlayers);
}

void PlayerManager::SetPlayer(int32_t player, const std::string& name, int32_t g) {
  if (player < 0 || player >= kEntries) return;  // outside the roster: never passed by the games
  // A fresh Player replaces the old one, so pointers got earlier for this slot must not be used
  // any more.
  auto p = std::make_shared<Player>();
  p->name = name;
  p->jokers = 1;
  p->group = g;
  players[size_t(player)] = p;
  Log::Write("Setting player " + std::to_string(player) + " with name " + name);
  Log::Write("Player at index " + std::to_string(player) + " is " + players[size_t(player)]->name);
}

Player* PlayerManager::GetPlayer(int32_t player) const {
  if (player < 0 || player >= kEntries) return nullptr;
  return players[size_t(player)].get();
}

Player* PlayerManager::GetPlayerByName(const std::string& name) const {
  for (auto& p : players)
    if (p && p->name == name) return p.get();
  return nullptr;
}

// Wraps also past the count (a turn passed while the count was lowered),
// so the current player never points beyond the players.
void PlayerManager::NextPlayer() {
  if (currentPlayer >= _numberOfPlayers)
    currentPlayer = 1;
  else
    ++currentPlayer;
}

void PlayerManager::FirstPlayersTurn() {
  currentPlayer = 1;
}

void PlayerManager::GroupLosesJokers(int32_t g) {
  // Goes through the whole array, so players in slots beyond the current count lose a joker too.
  for (auto& p : players)
    if (p && p->group == g) {
      Log::Write("Removing a joker from " + p->name + " in group " + std::to_string(g));
      --p->jokers;
    }
}

void PlayerManager::GroupWinsJokers(int32_t g) {
  for (auto& p : players)
    if (p && p->group == g) {
      Log::Write("Adding a joker to " + p->name + " in group " + std::to_string(g));
      ++p->jokers;
    }
}
