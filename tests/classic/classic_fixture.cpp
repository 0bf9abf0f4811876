/*
 * Drives the classic wheel game in tests through pointer input and passing frames. Opening the
 * scene finds the Wheel and game script on the live screen, and the waits then poll that Wheel.
 * Gestures are angles and radii around (960, 540), fed to the engine's input with one frame run
 * after each.
 */
#include "classic_fixture.h"

#include <cmath>

#include "app/scenes.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/input.h"

namespace classictest {

void ClassicTest::SetUp() {
  RegisterBehaviours();
  engine_->RegisterLayoutScene("ClassicGameScreen", "layouts/classic.json");
  Reopen();
}

void ClassicTest::Reopen() {
  // Cleared first, so a failed load leaves null and not pointers into the previous screen.
  wheel_ = nullptr;
  game_ = nullptr;
  if (!engine_->LoadSceneNow("ClassicGameScreen")) {
    for (auto& l : log_.Lines())
      if (l.rfind("sprite ", 0) != 0) ADD_FAILURE() << l;
    FAIL() << "could not open ClassicGameScreen";
  }
  auto& screen = *engine_->Live();
  wheel_ = screen.FindBehaviour<Wheel>();
  game_ = screen.FindBehaviour<ClassicGameSceneScript>();
  ASSERT_NE(wheel_, nullptr) << (log_.Lines().empty() ? "" : log_.Lines().back());
  ASSERT_NE(game_, nullptr);
  RunSeconds(0.2);  // past the start's tap guard
  ClearSounds();
}

// Returns the engine time waited, 0 if the state already holds, or -1 once the limit is passed.
double ClassicTest::Until(GameState s, double limit) {
  double start = engine::Time::Now();
  while (wheel_->gameState() != s) {
    if (engine::Time::Now() - start > limit) return -1.0;
    Frames(1);
  }
  return engine::Time::Now() - start;
}

double ClassicTest::UntilBottleRests(double limit) {
  double start = engine::Time::Now();
  while (wheel_->bottleState != BottleState::Idle) {
    if (engine::Time::Now() - start > limit) return -1.0;
    Frames(1);
  }
  return engine::Time::Now() - start;
}

// Zero degrees is straight up and angles grow anticlockwise: 90 degrees at radius 100 gives (860,
// 540).
glm::vec2 ClassicTest::At(float degrees, float radius) {
  const float t = degrees * 3.14159265f / 180.0f;
  return {960.0f - radius * std::sin(t), 540.0f - radius * std::cos(t)};
}

void ClassicTest::Press(float degrees, float radius) {
  engine::Input::FeedPointerDown(At(degrees, radius));
  Frames(1);
}

void ClassicTest::MoveTo(float degrees, float radius) {
  engine::Input::FeedPointerMove(At(degrees, radius));
  Frames(1);
}

void ClassicTest::Release() {
  // Lifts where the pointer already is, so the release adds no movement.
  engine::Input::FeedPointerUp(engine::Input::ToTopLeft(engine::Input::PointerPosition()));
  Frames(1);
}

void ClassicTest::Drag(float from, float to, double seconds, float radius) {
  // At least one step, so a zero-length drag does not divide by zero and still reaches its end
  // angle.
  const int steps = std::max(1, int(std::lround(seconds / testsupport::kFrame)));
  Press(from, radius);
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * float(i) / float(steps), radius);
  Release();
}

std::vector<std::string> ClassicTest::Sounds() const {
  auto* r = engine::Audio::Recorder();
  return r ? r->Started() : std::vector<std::string>{};
}

void ClassicTest::ClearSounds() const {
  if (auto* r = engine::Audio::Recorder()) r->Clear();
}

}  // namespace classictest
