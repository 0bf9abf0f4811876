// The updater over a manifest of 200 files that are all up to date, fetched
// from the content server on 127.0.0.1: the time the routine spends per entry
// (digest of the local file, comparison, status), without the one-frame
// yields between entries and without the manifest download. Goal: <= 0.25 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "content/remote_content.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/storage.h"
#include "loopback.h"
#include "test_tls.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 200;

void BM_UpdaterUnchangedEntries(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  const auto& pki = testtls::TestPki();
  const fs::path data = pki.dir / "data";
  // A card file of typical size (60 texts) under each game's folders.
  std::string card = "[";
  for (int t = 0; t < 60; ++t)
    card += (t ? ",\"" : "\"") + std::string(70, 'a' + char(t % 26)) + "\"";
  card += "]";
  for (int i = 0; i < kFiles; ++i) {
    fs::path p = data / ("game" + std::to_string(i % 10)) / "truth" /
                 ("truth-" + std::to_string(i) + ".txt");
    fs::create_directories(p.parent_path());
    engine::Storage::WriteFileAtomic(p, card + std::to_string(i));
  }
  engine::Storage::SetDataDir(data);
  // The server publishes the very folder the game stores into: nothing changed.
  testnet::RunningContentServer server(data, pki.serverCert, pki.serverKey);
  engine::Settings::SetOverride("content-endpoint", server.Endpoint());
  engine::Settings::SetOverride("content-bucket", server.Bucket());
  engine::Settings::SetOverride("ca-file", pki.caFile);
  RemoteContent& rc = RemoteContent::GetInstance();

  double entrySeconds = 0;
  long entrySteps = 0;
  for (auto _ : state) {
    engine::RoutineRunner runner;
    runner.Start(rc.CheckForUpdates());
    double timed = 0;
    while (!rc.updateIsDone && !rc.updateFailed) {
      engine::Time::Advance(1.0 / 60.0);
      const bool entryStep = rc.GetStatus().rfind("Checking ", 0) == 0;
      auto t0 = Clock::now();
      runner.Step();
      double dt = std::chrono::duration<double>(Clock::now() - t0).count();
      if (entryStep) {
        timed += dt;
        ++entrySteps;
      }
    }
    if (!rc.updateIsDone) state.SkipWithError("the update failed");
    entrySeconds += timed;
    state.SetIterationTime(timed);
  }
  state.counters["ms_per_entry"] = entrySteps ? 1000.0 * entrySeconds / double(entrySteps) : 0;
  state.counters["entries"] = double(entrySteps) / double(state.iterations());
  engine::Settings::ClearOverrides();
}
BENCHMARK(BM_UpdaterUnchangedEntries)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
