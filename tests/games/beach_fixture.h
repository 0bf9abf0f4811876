#pragma once
// The Beach screen as shipped, running on a test clock.
#include <string>

#include "engine/audio.h"
#include "games/beach/beach_game_scene_script.h"
#include "support/engine_fixture.h"

namespace gamestest {

class BeachTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;

  GameState State() const { return game_->gameState(); }
  // Runs frames until the state is s (at most limit seconds); the seconds it took, or -1.
  double Until(GameState s, double limit = 10.0);
  // A press (and its release in the next frame) on the table, off the cards.
  void TapScreen() { Tap(300, 540); }
  // Plays sounds that started since the last Clear, in order.
  std::vector<std::string> Sounds() const;
  // Brings the die to rest with face up and reports the rest in the next frame.
  void StopDieOn(int face);
  // Throws the die by a tap and waits until the card of its face is coming in.
  void ThrowAndWaitForCard();

  BeachGameSceneScript* game_ = nullptr;
  DiceSwipeControl* dice_ = nullptr;
};

}  // namespace gamestest
