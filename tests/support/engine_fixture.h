#pragma once
// Helpers for tests written in the engine's own terms: a running engine with a
// clock that only the test moves, and screens built from layout text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"

namespace testsupport {

// A new empty folder under the system temp folder.
std::filesystem::path FreshTempDir(const std::string& tag);

constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Registers a scene built from layout JSON text.
  void AddLayoutScene(const std::string& name, const std::string& layoutJson);
  // Loads a scene at once and fails the test when it does not load.
  engine::Screen& Open(const std::string& name);
  void Frames(int n);
  void RunSeconds(double s);
  void Tap(float x, float y);  // top-left design pixels: press frame, release frame
  // Taps the centre of a node, as a player would, wherever it is.
  void TapAt(const engine::Node& n);
  // Taps the visible node of that name; false when there is none on screen.
  bool TapNode(const std::string& name);

  std::unique_ptr<engine::Engine> engine_;
  engine::LogCapture log_;
};

}  // namespace testsupport
