// The pieces the browser build swaps in or drives differently, run here
// against their desktop counterparts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/layout.h"
#include "engine/md5.h"
#include "engine/random.h"
#include "engine/script.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace {

// The published test vectors, then every length around the block and
// padding boundaries (55/56/64 bytes), then a large file, each compared with
// OpenSSL's digest.
TEST(WebPort, BuiltInMd5MatchesOpenSsl) {
  EXPECT_EQ(engine::Md5HexBuiltIn(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(engine::Md5HexBuiltIn("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(engine::Md5HexBuiltIn("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(engine::Md5HexBuiltIn(
                "12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  std::string bytes;
  for (int n = 0; n <= 200; ++n) {
    EXPECT_EQ(engine::Md5HexBuiltIn(bytes), engine::Md5Hex(bytes)) << n << " bytes";
    bytes += char(n * 37 + 11);  // every byte value turns up, high bit too
  }
  std::string big(3'000'017, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = char((i * 2654435761u) >> 13);
  EXPECT_EQ(engine::Md5HexBuiltIn(big), engine::Md5Hex(big));
}

// The browser's standard library draws other numbers from
// uniform_int_distribution than the desktop's: UniformInt is the desktop's
// (GCC's) way everywhere. Here, on the desktop, the two must agree draw for
// draw, for both generator widths, over small, odd and large ranges.
TEST(WebPort, UniformIntDrawsWhatGccsDistributionDraws) {
  const std::pair<int, int> ranges[] = {
      {0, 1},       {0, 5},     {1, 6}, {-3, 3},         {0, 179},
      {0, 1 << 20}, {-7, 1000}, {5, 5}, {0, 2147483646}, {-2147483647, 2147483646}};
  std::mt19937 a32(7), b32(7);
  std::mt19937_64 a64(7), b64(7);
  for (auto [lo, hi] : ranges)
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(engine::UniformInt(a32, lo, hi), std::uniform_int_distribution<int>(lo, hi)(b32))
          << lo << ".." << hi;
      ASSERT_EQ(engine::UniformInt(a64, lo, hi), std::uniform_int_distribution<int>(lo, hi)(b64))
          << lo << ".." << hi;
    }
}

// Counts frames and logs each pointer release with the frame it came in.
class Counter : public engine::Behaviour {
 public:
  void Update() override {
    ++frames;
    if (engine::Input::PointerReleased())
      engine::Log::Write("release at frame " + std::to_string(frames));
    if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
  }
  static inline int frames = 0;
};

class SteppedScript : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    engine::Layout::RegisterBehaviour("Counter", [] { return std::make_unique<Counter>(); });
    AddLayoutScene("T", R"({"nodes":[{"name":"counter","behaviours":[{"type":"Counter"}]},
        {"name":"target","position":[300,200,0],"button":{"size":[50,50]}}]})");
  }
  struct Outcome {
    int status = -1;
    int frames = 0;
    int steps = 0;
    std::vector<std::string> log;
  };
  // The script run to its end by Run(), or by Step() calls that each must
  // run exactly one frame.
  Outcome RunScript(const std::string& script, bool stepped) {
    Open("T");
    Counter::frames = 0;
    engine::LogCapture log;
    int frames = 0;
    engine::ScriptRunner r(
        *engine_,
        [&] {
          ++frames;
          engine_->RunFrame(testsupport::kFrame);
          return !engine_->QuitRequested();
        },
        testsupport::kFrame);
    Outcome o;
    std::string err;
    if (!r.Load(script, &err)) return o;
    if (stepped) {
      for (;;) {
        int before = frames;
        bool more = r.Step();
        EXPECT_LE(frames - before, 1) << "one Step ran more than one frame";
        if (!more) break;
        EXPECT_EQ(frames - before, 1) << "a Step that goes on must run a frame";
        ++o.steps;
      }
      o.status = r.Result();
    } else {
      o.status = r.Run();
    }
    o.frames = frames;
    o.log = log.Lines();
    return o;
  }
};

// Every command, stepped, runs the same frames with the same outcome as the
// blocking run the desktop uses.
TEST_F(SteppedScript, SteppingRunsTheSameFramesAsRun) {
  const char* scripts[] = {
      "wait 0.5\nframes 3\ntap 10 10\n",
      "swipe 100 900 120 300 0.2\npress 5 5\nmove 6 6\nrelease 7 7\n",
      "tap-node target\ntap-if-visible nothing\nexpect-log \"release at frame\" 1\n",
      "expect-screen T\nexpect-visible target\nexpect-hidden nothing\nwait 0.1\n",
      "expect-log \"never said\" 0.25\nwait 1\n",  // fails after 15 frames
      "tap-node nowhere\n",                        // fails at once
      "wait soon\n",                               // fails when the line runs
      "frames 2\nquit\nwait 5\n",                  // quit ends it there
      "key escape\nwait 5\n",                      // the game quits
  };
  for (const char* s : scripts) {
    Outcome run = RunScript(s, false);
    Outcome stepped = RunScript(s, true);
    EXPECT_EQ(stepped.status, run.status) << s;
    EXPECT_EQ(stepped.frames, run.frames) << s;
    EXPECT_EQ(stepped.log, run.log) << s;
  }
}

TEST(WebPort, StorageCallsTheChangeHookAfterEachWriteOnly) {
  auto dir = testsupport::FreshTempDir("change-hook");
  int changes = 0;
  engine::Storage::SetChangeHook([&] { ++changes; });
  EXPECT_TRUE(engine::Storage::WriteFileAtomic(dir / "a.json", "1"));
  EXPECT_TRUE(engine::Storage::WriteFileAtomic(dir / "a.json", "2"));
  EXPECT_EQ(changes, 2);
  // A write that fails changes nothing and saves nothing.
  EXPECT_FALSE(engine::Storage::WriteFileAtomic(dir / "no" / "such" / "folder.json", "3"));
  EXPECT_EQ(changes, 2);
  engine::Storage::SetChangeHook({});
  EXPECT_TRUE(engine::Storage::WriteFileAtomic(dir / "a.json", "4"));
  EXPECT_EQ(changes, 2);
}

}  // namespace
