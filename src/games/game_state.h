#pragma once
// The state of the Beach game; the Classic game uses it for its cards too.
#include <cstdint>

enum class GameState : int32_t {
  Idle = 0,
  Dare_IN = 1,
  Truth_IN = 2,
  Shot_IN = 3,
  Snitch_IN = 4,
  Go_IN = 5,
  Spinning = 6,
  Dare_OUT = 7,
  Truth_OUT = 8,
  Shot_OUT = 9,
  Snitch_OUT = 10,
  Go_OUT = 11,
  Displaying_Dare = 12,
  Displaying_Truth = 13,
  Displaying_Shot = 14,
  Displaying_Snitch = 15,
  Displaying_Go = 16,
  Battle_IN = 17,
  Battle_OUT = 18,
  Displaying_Battle = 19,
  DiceRolling = 20,
};
