// Card content: the MD5 digest the updater compares files with, and drawing
// card texts from the store (10,000 texts, each decoded once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "content/language_manager.h"
#include "content/remote_content.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace {

namespace fs = std::filesystem;

// The random number in the name gives each call a folder of its own under the system's temporary
// directory. Nothing here deletes it, so the caller has to.
fs::path FreshDir(const char* tag) {
  std::random_device rd;
  auto dir = fs::temp_directory_path() / (std::string("pg-bench-") + tag + std::to_string(rd()));
  fs::create_directories(dir);
  return dir;
}

void BM_CalculateMD5Hash(benchmark::State& state) {
  const fs::path file = FreshDir("md5") / "card.txt";
  // The content is one repeated letter, range(0) bytes long, so only the size differs between the
  // runs.
  engine::Storage::WriteFileAtomic(file, std::string(size_t(state.range(0)), 'k'));
  for (auto _ : state) benchmark::DoNotOptimize(RemoteContent::CalculateMD5Hash(file.string()));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
  // Removing the parent takes the fresh folder along with the file.
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_CalculateMD5Hash)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);

// One pass through a downloaded list of 10,000 texts with escapes; the reload
// that starts each pass is not timed.
void BM_Draw10000Texts(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Storage::SetResourcesDir(PG_DEFAULT_RESOURCES);
  engine::Storage::SetDataDir(FreshDir("draw"));
  std::string list = "[";
  // In the raw string the backslashes stay as typed, so the file holds \" and \n as two characters
  // each and the texts still need decoding. Every entry but the first brings its own leading
  // comma.
  for (int i = 0; i < 10000; ++i)
    list += (i ? ",\"" : "\"") + std::string("Card ") + std::to_string(i) +
            R"(: tell the group about your \"best\" holiday\nand 100\% honest")";
  list += "]";
  fs::create_directories(engine::Storage::DataDir() / "classic/truth");
  engine::Storage::WriteFileAtomic(engine::Storage::DataDir() / "classic/truth/truth-en.txt", list);
  LanguageManager& lm = LanguageManager::GetInstance();
  for (auto _ : state) {
    state.PauseTiming();
    lm.switchLanguage(Language::en);
    state.ResumeTiming();
    // As many draws as the list has texts.
    for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(lm.GetRandomTruthString());
  }
  // kIsRate divides the number of texts by the measured time and kInvert turns that into time per
  // text: 10 passes in 20 ms are 100,000 texts, so 200 ns each.
  state.counters["per_text_ns"] =
      benchmark::Counter(double(state.iterations()) * 10000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  fs::remove_all(engine::Storage::DataDir());
}
BENCHMARK(BM_Draw10000Texts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
