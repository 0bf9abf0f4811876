#pragma once
// Optional hooks for the house rules (src/house): a group's own texts and
// names, a timer on the card, an easy-to-read card. The written games call a
// hook only where it is set, and only at these few places, so with none set
// every game plays exactly as written.
#include <functional>
#include <string>
#include <vector>

#include "core/enums.h"

namespace engine {
class Behaviour;
class Node;
class TextLabel;
}  // namespace engine
class AudioEmitter;

// A two-sided card at one of its moments (CardPresenter).
struct CardMoment {
  enum class Phase {
    Coming,     // its flip-in has begun: the text is on the text side
    OnDisplay,  // the flip-in has ended (CardInComplete)
    Leaving,    // its departure has begun
  };
  Phase phase;
  Card card;
  engine::Behaviour& owner;  // the game controller: its screen, routines, tweens
  engine::Node* front;
  engine::Node* backSide;
  engine::TextLabel* cardText;
  AudioEmitter* audio;  // may be null
};

// The group games' players have just been set (end of the character choice).
struct PlayersMoment {
  engine::Behaviour& owner;
  int players;
  const std::vector<engine::Node*>& rows;  // Player1... (index 0 unused)
  engine::Node* targets;                   // the losing-player dialog's buttons
};

struct CardHooks {
  // The text a two-sided card shows, given the text drawn for it.
  std::function<std::string(Card card, std::string drawn)> cardText;
  std::function<void(const CardMoment&)> cardMoment;
  std::function<void(const PlayersMoment&)> playersSet;
  // The name player k has been given (empty: none, the character's is used).
  std::function<std::string(int player)> playerName;

  static CardHooks& Get();
  void Clear() { *this = CardHooks{}; }
};
