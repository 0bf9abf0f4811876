#pragma once
// The Classic screen as shipped, running on a test clock, and a finger that
// drags round the wheel.
#include <string>
#include <vector>

#include "classic/classic_game_scene_script.h"
#include "classic/wheel.h"
#include "support/engine_fixture.h"

namespace classictest {

class ClassicTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  // Opens the screen again (a fresh wheel and cards).
  void Reopen();

  GameState State() const { return wheel_->gameState(); }
  BottleState Bottle() const { return wheel_->bottleState; }
  // Runs frames until the state is s (at most limit seconds); the seconds it took, or -1.
  double Until(GameState s, double limit = 10.0);
  // Runs frames until the bottle rests (at most limit seconds); the seconds it took, or -1.
  double UntilBottleRests(double limit = 30.0);

  // The top-left design pixel at the bottle angle `degrees` (0 straight up,
  // counter-clockwise), `radius` pixels from the centre.
  static glm::vec2 At(float degrees, float radius = 300.0f);
  void Press(float degrees, float radius = 300.0f);
  void MoveTo(float degrees, float radius = 300.0f);
  void Release();
  // Presses at `from`, moves round the wheel to `to` (degrees, the way the
  // sign of to - from says, however far) over `seconds`, one step a frame,
  // and lets go in the next frame.
  void Drag(float from, float to, double seconds, float radius = 300.0f);
  // A tap away from the wheel and the buttons (the top-left corner).
  void TapAside() { Tap(60, 60); }
  // Plays sounds that started since the last Clear, in order.
  std::vector<std::string> Sounds() const;
  void ClearSounds() const;

  Wheel* wheel_ = nullptr;
  ClassicGameSceneScript* game_ = nullptr;
};

}  // namespace classictest
