// One headless frame of the engine: an empty screen, and a busy one with 500
// nodes and 200 running tweens (goal: <= 0.2 ms a frame).
#include <benchmark/benchmark.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/screen.h"

namespace {

std::unique_ptr<engine::Screen> BusyScreen(int nodes) {
  auto s = std::make_unique<engine::Screen>("Busy");
  for (int i = 0; i < nodes; ++i) {
    auto& n =
        s->Root().CreateChild("node" + std::to_string(i), {float(i % 1920), float(i % 1080), 0});
    n.CreateChild("child");
  }
  return s;
}

// Keeps tweens running: each one restarts itself when it completes.
void KeepTweening(engine::Screen& s, engine::Node& n, float to) {
  s.Tweens().MoveTo(n, engine::Axis::X, to, 0.5f, 0, engine::Ease::InOutExpo,
                    [&s, &n, to] { KeepTweening(s, n, 1920 - to); });
}

void RunEngineFrames(benchmark::State& state, int nodes, int tweens) {
  engine::Log::SetEchoToStdout(false);
  engine::Time::Reset();
  engine::Engine e;
  e.RegisterScene("Busy", [&](std::string*) {
    auto s = BusyScreen(nodes);
    auto& kids = s->Root().children();
    for (int i = 0; i < tweens; ++i) KeepTweening(*s, *kids[size_t(i)], 1800);
    return s;
  });
  e.LoadSceneNow("Busy");
  for (auto _ : state) e.RunFrame(1.0 / 60.0);
  state.counters["tweens"] = double(e.Live()->Tweens().Count());
}

void BM_EmptyScreenFrame(benchmark::State& state) {
  RunEngineFrames(state, 0, 0);
}
void BM_Frame500Nodes200Tweens(benchmark::State& state) {
  RunEngineFrames(state, 500, 200);
}

BENCHMARK(BM_EmptyScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame500Nodes200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
