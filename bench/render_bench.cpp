// One headless frame drawn through the software renderer at 1920 x 1080: a
// background, 60 sprites, 10 text labels and one 3D die; once with the texts
// standing still (cached) and once with every label changing every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/layout.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/storage.h"
#include "engine/widgets.h"

namespace {

// Builds the layout as JSON text. The fixed nodes come first, so each node added by the loops can
// start with a comma.
std::string BusyLayout() {
  std::string nodes =
      R"({"name":"background","position":[960,540,0],
          "sprite":{"collection":"test","name":"panel","size":[1920,1080]}},
         {"name":"world","world3d":{"camera":"cam"},"children":[
           {"name":"cam","position":[0,0,10],"camera":{"fov":40}},
           {"name":"die","position":[3,0,0],"rotation":[25,35,10],
            "mesh":{"size":2.4,"faces":{"collection":"test",
              "pictures":["face1","face2","face3","face4","face5","face6"]}}}]})";
  // Ten columns and six rows: i = 59 lands at x = 100 + 9 * 170 = 1630, y = 150 + 5 * 140 = 850.
  // Every fourth sprite is turned by 15 degrees, which makes 15 of the 60.
  for (int i = 0; i < 60; ++i) {
    const char* pic = i % 3 == 0 ? "card" : i % 3 == 1 ? "button" : "face3";
    nodes += R"(,{"name":"s)" + std::to_string(i) + R"(","position":[)" +
             std::to_string(100 + (i % 10) * 170) + "," + std::to_string(150 + (i / 10) * 140) +
             R"(,0],"rotation":[0,0,)" + std::to_string(i % 4 == 0 ? 15 : 0) +
             R"(],"sprite":{"collection":"test","name":")" + pic + R"(","size":[150,120]}})";
  }
  // The names t0 to t9 are the ones DrawFrames looks up to change the texts, so both places must
  // agree on the names and the count.
  for (int i = 0; i < 10; ++i)
    nodes += R"(,{"name":"t)" + std::to_string(i) + R"(","position":[960,)" +
             std::to_string(100 + i * 95) + R"(,0],"text":{"text":"Truth or dare, player )" +
             std::to_string(i + 1) + R"(","size":44,"box":[900,90]}})";
  return R"({"nodes":[)" + nodes + "]}";
}

// Both benchmarks run this same loop on the same layout, so the difference between their times
// comes from changing the labels.
void DrawFrames(benchmark::State& state, bool changingText) {
  engine::Log::SetEchoToStdout(false);
  engine::Storage::SetResourcesDir(PG_DEFAULT_RESOURCES);
  std::string error;
  auto screen = engine::Layout::FromText("Bench", BusyLayout(), "bench.json", &error);
  // A layout that does not load ends the benchmark with the loader's own message instead of timing
  // nothing.
  if (!screen) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::OffscreenRenderer r;
  r.Draw(screen.get());  // textures and glyphs loaded outside the timing
  long frame = 0;
  for (auto _ : state) {
    // The frame number makes each label's string differ from the one drawn before, so a picture
    // cached for the old text cannot serve. Setting the texts is part of the measured time.
    if (changingText)
      for (int i = 0; i < 10; ++i)
        screen->FindNode("t" + std::to_string(i))
            ->Get<engine::TextLabel>()
            ->SetAndCommit("Round " + std::to_string(frame) + ", player " + std::to_string(i + 1));
    r.Draw(screen.get());
    ++frame;
  }
  // These counts come from the last draw and show beside the times what a frame really contained.
  auto& st = r.Draws().LastStats();
  state.counters["sprites"] = st.sprites;
  state.counters["texts"] = st.texts;
  state.counters["dieFaces"] = st.meshFaces;
}

void BM_HeadlessFrame60Sprites10Texts1Die(benchmark::State& s) {
  DrawFrames(s, false);
}
void BM_HeadlessFrameTextsChangingEveryFrame(benchmark::State& s) {
  DrawFrames(s, true);
}

BENCHMARK(BM_HeadlessFrame60Sprites10Texts1Die)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrameTextsChangingEveryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
