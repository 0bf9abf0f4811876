// Beach: one headless frame while the die rolls and a card flies, and one
// physics step of the die scene.
#include <benchmark/benchmark.h>

#include "app/scenes.h"
#include "dice/dice_swipe_control.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "games/beach/beach_game_scene_script.h"

namespace {

struct BeachScreen {
  BeachScreen() {
    engine::Log::SetEchoToStdout(false);
    engine::Storage::SetResourcesDir(PG_DEFAULT_RESOURCES);
    engine::Random::Seed(1);
    RegisterBehaviours();
    engine.RegisterLayoutScene("BeachGameScreen", "layouts/beach.json");
    ok = engine.LoadSceneNow("BeachGameScreen");
    if (!ok) return;
    game = engine.Live()->FindBehaviour<BeachGameSceneScript>();
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0 / 60.0);
  }
  // The die thrown and a Dare card flying in at the same time.
  void RollWithACardFlying() {
    game->swipeControl->isDiceThrowable = true;
    engine::Input::FeedPointerDown({700, 800});
    engine.RunFrame(1.0 / 60.0);
    engine::Input::FeedPointerUp({1200, 300});
    engine.RunFrame(1.0 / 60.0);
    game->ShowDare(0.0f);
  }
  engine::Engine engine;
  BeachGameSceneScript* game = nullptr;
  bool ok = false;
};

void BM_BeachFrameRollingWithACardFlying(benchmark::State& state) {
  BeachScreen s;
  if (!s.ok) {
    state.SkipWithError("the Beach screen did not load");
    return;
  }
  int frames = 0;
  s.RollWithACardFlying();
  for (auto _ : state) {
    if (++frames % 60 == 0) s.RollWithACardFlying();  // keep the die rolling and a card moving
    s.engine.RunFrame(1.0 / 60.0);
  }
}
BENCHMARK(BM_BeachFrameRollingWithACardFlying)->Unit(benchmark::kMicrosecond);

void BM_DieScenePhysicsStep(benchmark::State& state) {
  BeachScreen s;
  if (!s.ok) {
    state.SkipWithError("the Beach screen did not load");
    return;
  }
  auto& world = engine::PhysicsWorld::Of(*s.engine.Live());
  auto* body = s.game->swipeControl->DiceBody();
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 50 == 0) {  // a fresh throw every simulated second
      body->SetVelocity({30, 0, -60});
      body->SetAngularVelocity({20, 5, 10});
    }
    world.Step(float(engine::Engine::kPhysicsStep));
  }
}
BENCHMARK(BM_DieScenePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
