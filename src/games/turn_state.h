#pragma once
// Where a game is in its turn, as one typed value: the game's own stage
// (set-up, idle, rolling or spinning, a card, choosing a loser or a group)
// and, while a card is up, which card and how far it has come. Each game
// still names its states with its own enumeration (GameState,
// HenGameState...), whose numbers are fixed; those values are read from this
// one through the game's table of names, never handed round as integers.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/enums.h"

enum class TurnStage {
  ChooseMode,        // shots or jokers
  NumberOfPlayers,   // how many play
  ChooseCharacters,  // who plays, in which group
  Idle,              // waiting for a throw or a spin
  Rolling,           // the die is on its way
  Spinning,          // the bottle turns
  Card,              // a card (or the joker panel that stands for it) is up
  ChooseLosingPlayer,
  ChooseLosingGroup,
};

enum class CardPhase { In, OnDisplay, Out };

struct CardOnTable {
  Card card;
  CardPhase phase;
  bool operator==(const CardOnTable&) const = default;
};

// A game's names for its stages and for the phases of each of its cards.
template <typename State>
struct StateNames {
  std::vector<std::pair<TurnStage, State>> stages;
  std::vector<std::pair<Card, std::array<State, 3>>> cards;  // In, OnDisplay, Out

  State Of(TurnStage stage, std::optional<CardOnTable> card) const {
    if (stage == TurnStage::Card && card)
      for (auto& [c, phases] : cards)
        if (c == card->card) return phases[size_t(card->phase)];
    for (auto& [s, value] : stages)
      if (s == stage) return value;
    // A card that has just gone, before the game has taken its next step.
    return stage == TurnStage::Idle ? stages.front().second : Of(TurnStage::Idle, {});
  }
  // A state value back as a stage and a card (tests and benchmarks set states).
  std::pair<TurnStage, std::optional<CardOnTable>> Split(State value) const {
    for (auto& [c, phases] : cards)
      for (size_t p = 0; p < phases.size(); ++p)
        if (phases[p] == value) return {TurnStage::Card, CardOnTable{c, CardPhase(p)}};
    for (auto& [s, v] : stages)
      if (v == value) return {s, std::nullopt};
    return {TurnStage::Idle, std::nullopt};
  }
};

// The three states of a card named as the games name them: Truth_IN,
// Displaying_Truth, Truth_OUT.
#define PG_CARD_STATES(S, Name)                       \
  std::array<S, 3> {                                  \
    S::Name##_IN, S::Displaying_##Name, S::Name##_OUT \
  }
