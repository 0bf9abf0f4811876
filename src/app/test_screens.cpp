/*
 * Provides a behaviour that writes button, pointer, timer and tween events to the log. Bind
 * connects its fields to the layout, Start then hooks the button and sets the routine and the
 * tween going, and Update reports pointer releases and quits on Escape.
 */
#include "app/test_screens.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/widgets.h"

namespace {
using engine::Log;

// Logs what happens on the engine test screen so e2e scripts can follow it.
class EngineTestProbe : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override {
    b.Attached("testButton", testButton);
    b.Object("mover", mover);
    b.String("nextScene", nextScene);
  }
  void Start() override {
    Log::Write("Test screen started");
    testButton->Released.Add([this](engine::Button&) {
      Log::Write("Test button released");
      ++presses_;
      // Equality makes the second release alone load the scene; a third does not ask again. With
      // no next scene named, the screen stays.
      if (presses_ == 2 && !nextScene.empty()) engine::Engine::Get().LoadScene(nextScene);
    });
    testButton->Pressed.Add([](engine::Button&) { Log::Write("Test button pressed"); });
    StartRoutine(Tick());
    Tweens().MoveTo(*mover, engine::Axis::X, 1500.0f, 1.0f, 0.5f, engine::Ease::InOutExpo,
                    [] { Log::Write("Mover arrived"); });
  }
  void Update() override {
    if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
    if (engine::Input::PointerReleased()) {
      auto p = engine::Input::PointerPosition();
      Log::Write("Pointer released at " + std::to_string(int(p.x)) + " " +
                 std::to_string(int(p.y)));
    }
  }

  engine::Button* testButton = nullptr;
  engine::Node* mover = nullptr;
  std::string nextScene;

 private:
  // A coroutine that gives control back at each wait, so frames go on between the three ticks,
  // which come about a second apart.
  engine::Routine Tick() {
    for (int i = 1; i <= 3; ++i) {
      co_await engine::WaitSeconds(1.0);
      Log::Write("Tick " + std::to_string(i));
    }
  }
  int presses_ = 0;
};
}  // namespace

void RegisterTestBehaviours() {
  engine::Layout::RegisterBehaviour("EngineTestProbe",
                                    [] { return std::make_unique<EngineTestProbe>(); });
}
