#pragma once
// Test helpers shared by the dice games' fixtures.
#include <random>

#include "dice/dice_swipe_control.h"
#include "engine/input.h"
#include "support/engine_fixture.h"

namespace gamestest {

// Lays the die at rest with that face up; the control reads the face in the
// next frame and reports the rest in the one after.
inline void LayDieOn(DiceSwipeControl& dice, int face) {
  static const glm::vec3 kUp[7] = {{},          {0, 0, -90}, {90, 0, 0}, {0, 0, 0},
                                   {180, 0, 0}, {-90, 0, 0}, {0, 0, 90}};
  dice.isDiceThrowable = false;
  dice.diceClone->rotation = kUp[face];
  dice.DiceBody()->Halt();
  dice.hasDiceStopped = false;
  dice.stopTime = DiceSwipeControl::kRestSeconds - float(1.5 * testsupport::kFrame);
}

// One step of a random player: a press, a move or a release somewhere on the
// screen (actions 0 to 2), or nothing. True when it fed the pointer.
inline bool RandomPointerStep(std::mt19937& rng, int action) {
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
  switch (action) {
    case 0:
      engine::Input::FeedPointerDown({x(rng), y(rng)});
      return true;
    case 1:
      engine::Input::FeedPointerMove({x(rng), y(rng)});
      return true;
    case 2:
      engine::Input::FeedPointerUp({x(rng), y(rng)});
      return true;
    default:
      return false;
  }
}

}  // namespace gamestest
