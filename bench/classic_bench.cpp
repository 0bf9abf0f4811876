// Classic: one headless frame while the bottle spins and a card flies in,
// and the same frame drawn with the ball background (252 balls in one batch).
#include <benchmark/benchmark.h>

#include "app/scenes.h"
#include "classic/wheel.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/storage.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct ClassicScreen {
  ClassicScreen() {
    engine::Log::SetEchoToStdout(false);
    engine::Storage::SetResourcesDir(PG_DEFAULT_RESOURCES);
    engine::Random::Seed(1);
    RegisterBehaviours();
    engine.RegisterLayoutScene("ClassicGameScreen", "layouts/classic.json");
    ok = engine.LoadSceneNow("ClassicGameScreen");
    if (!ok) return;
    wheel = engine.Live()->FindBehaviour<Wheel>();
    for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);
  }
  // A flick round the top of the wheel, and a Dare card flying in while the
  // bottle still turns (the game itself brings a card only once it rests).
  void SpinWithACardFlying() {
    wheel->SetGameState(GameState::Idle);
    wheel->bottleState = BottleState::Idle;
    wheel->tap = -1.0;
    const glm::vec2 path[] = {{1260, 540}, {1172, 328}, {960, 240}, {748, 328}, {660, 540}};
    engine::Input::FeedPointerDown(path[0]);
    engine.RunFrame(kFrame);
    for (auto p : path) {
      engine::Input::FeedPointerMove(p);
      engine.RunFrame(kFrame);
    }
    engine::Input::FeedPointerUp(path[4]);
    engine.RunFrame(kFrame);
    wheel->ShowDare(0.0f);
    wheel->SetGameState(GameState::Spinning);
  }
  engine::Engine engine;
  Wheel* wheel = nullptr;
  bool ok = false;
};

void BM_ClassicFrameSpinningWithACardFlying(benchmark::State& state) {
  ClassicScreen s;
  if (!s.ok) {
    state.SkipWithError("the Classic screen did not load");
    return;
  }
  int frames = 0;
  s.SpinWithACardFlying();
  for (auto _ : state) {
    if (++frames % 60 == 0) s.SpinWithACardFlying();  // keep the bottle turning and a card moving
    s.engine.RunFrame(kFrame);
  }
  state.counters["spinning"] = s.wheel->bottleState == BottleState::Spinning;
}
BENCHMARK(BM_ClassicFrameSpinningWithACardFlying)->Unit(benchmark::kMicrosecond);

void BM_ClassicFrameDrawnWithTheBallBackground(benchmark::State& state) {
  ClassicScreen s;
  if (!s.ok) {
    state.SkipWithError("the Classic screen did not load");
    return;
  }
  engine::OffscreenRenderer r;
  // Every picture loaded outside the timing: each glowing face once.
  for (WheelState w : {WheelState::None, WheelState::Go, WheelState::Truth, WheelState::Dare,
                       WheelState::Shot, WheelState::Snitch}) {
    s.wheel->Face()->SetSprite(spin::GlowPicture(w));
    r.Draw(s.engine.Live());
  }
  int frames = 0;
  s.SpinWithACardFlying();
  for (auto _ : state) {
    if (++frames % 60 == 0) s.SpinWithACardFlying();
    s.engine.RunFrame(kFrame);
    r.Draw(s.engine.Live());
  }
  auto& st = r.Draws().LastStats();
  state.counters["balls"] = st.batchEntries;
  state.counters["sprites"] = st.sprites;
}
BENCHMARK(BM_ClassicFrameDrawnWithTheBallBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
