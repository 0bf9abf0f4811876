#pragma once
// The shipped scene table on a live engine whose clock only the test moves,
// with the run-wide state of the shell put back to a fresh launch.
#include <string>

#include <glm/glm.hpp>

#include "engine/audio.h"
#include "engine/node.h"
#include "support/engine_fixture.h"

namespace shelltest {

class ShellTest : public testsupport::EngineTest {
 protected:
  ShellTest();
  ~ShellTest() override;

  // Opens a shipped scene at once, on a fresh engine (the run-wide state of
  // the game stays).
  engine::Screen& Show(const std::string& scene);
  engine::Node& NodeNamed(const std::string& name);
  // Taps the centre of a node as drawn.
  // Taps the node of that name wherever it is (also on its way out), after
  // the main menu's notice, which takes the first tap while it is up.
  void TapNamed(const std::string& name);
  // Press at a, move to b in `steps` frames, release at b (top-left pixels).
  void Swipe(glm::vec2 a, glm::vec2 b, int steps = 6);
  // Runs frames until the scene is live; false after maxSeconds.
  bool RunUntil(const std::string& scene, double maxSeconds);
  bool Clicked() const;  // a click sound started since the fixture began

  engine::AudioRecorder* audio_ = nullptr;
};

}  // namespace shelltest
