/*
 * Runs an engine by hand for tests: scenes come from layout text, and time passes only when Frames
 * steps the engine. Taps feed the input queue and then run frames so the screen can react. The
 * constructor resets clock and input before it creates the engine.
 */
#include "support/engine_fixture.h"

#include <cmath>
#include <random>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/layout.h"

namespace testsupport {

std::filesystem::path FreshTempDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("pg-test-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

EngineTest::EngineTest() {
  engine::Time::Reset();
  engine::Input::Reset();
  engine_ = std::make_unique<engine::Engine>();
}

EngineTest::~EngineTest() {
  engine_.reset();
  engine::Input::Reset();
}

void EngineTest::AddLayoutScene(const std::string& name, const std::string& json) {
  // Copies both strings, as the builder runs later, when the scene is opened.
  engine_->RegisterScene(name, [name, json](std::string* error) {
    return engine::Layout::FromText(name, json, name + ".json", error);
  });
}

engine::Screen& EngineTest::Open(const std::string& name) {
  EXPECT_TRUE(engine_->LoadSceneNow(name))
      << "could not open " << name << (log_.Lines().empty() ? "" : ": " + log_.Lines().back());
  return *engine_->Live();
}

void EngineTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->RunFrame(kFrame);
}

void EngineTest::RunSeconds(double s) {
  // Rounding error could turn 30 frames into 31, so a hair is taken off before rounding up; 0.51
  // seconds (30.6 frames) still gives 31.
  Frames(int(std::ceil(s / kFrame - 1e-9)));
}

void EngineTest::Tap(float x, float y) {
  engine::Input::FeedPointerDown({x, y});
  Frames(1);
  engine::Input::FeedPointerUp({x, y});
  Frames(1);
}

void EngineTest::TapAt(const engine::Node& n) {
  glm::vec2 at = engine::Input::ToTopLeft(engine_->Live()->ScreenPointOf(n));
  Tap(at.x, at.y);
}

bool EngineTest::TapNode(const std::string& name) {
  engine::Node* n = engine_->Live()->FindOnScreen(name);
  if (n) TapAt(*n);
  return n != nullptr;
}

}  // namespace testsupport
