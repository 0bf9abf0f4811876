// The script runner: commands drive input through the normal path, and
// expectations fail when they should.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/input.h"
#include "engine/layout.h"
#include "engine/script.h"
#include "engine/storage.h"
#include "engine/widgets.h"
#include "support/engine_fixture.h"

namespace {
using engine::Log;
using engine::ScriptRunner;

// Logs each release and says "ping" twice, at 1 s and 2 s.
class Talker : public engine::Behaviour {
 public:
  void Start() override { StartRoutine(Pings()); }
  void Update() override {
    if (engine::Input::PointerReleased()) {
      auto p = engine::Input::PointerPosition();
      Log::Write("released " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
  }

 private:
  engine::Routine Pings() {
    co_await engine::WaitSeconds(1.0);
    Log::Write("ping");
    co_await engine::WaitSeconds(1.0);
    Log::Write("ping");
  }
};

class ScriptTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    engine::Layout::RegisterBehaviour("Talker", [] { return std::make_unique<Talker>(); });
    AddLayoutScene("T", R"({"nodes":[{"name":"talker","behaviours":[{"type":"Talker"}]},
        {"name":"target","position":[300,200,0],"button":{"size":[50,50]}},
        {"name":"hidden","active":false,"position":[10,10,0]},
        {"name":"parked","position":[2900,540,0],"button":{"size":[80,40]}}]})");
    Open("T");
  }
  int Run(const std::string& script) {
    ScriptRunner r(
        *engine_,
        [this] {
          engine_->RunFrame(testsupport::kFrame);
          return !engine_->QuitRequested();
        },
        testsupport::kFrame);
    std::string err;
    if (!r.Load(script, &err)) return -1;
    return r.Run();
  }
};

TEST_F(ScriptTest, ExpectLogMatchesOnlyAfterThePreviousMatch) {
  EXPECT_EQ(Run("expect-log ping 3\nexpect-log ping 3\n"), ScriptRunner::kFinished);
}

TEST_F(ScriptTest, ExpectationsFailWhenNothingComes) {
  EXPECT_EQ(Run("expect-log ping 3\nexpect-log ping 3\nexpect-log ping 2\n"),
            ScriptRunner::kFailed);
  EXPECT_EQ(Run("expect-log \"never said\" 0.2\n"), ScriptRunner::kFailed);
  EXPECT_EQ(Run("expect-screen Elsewhere 0.2\n"), ScriptRunner::kFailed);
  EXPECT_EQ(Run("tap-node hidden\n"), ScriptRunner::kFailed);
  EXPECT_EQ(Run("tap-node nowhere\n"), ScriptRunner::kFailed);
  EXPECT_EQ(Run("tap-if-visible hidden\nexpect-screen T 0\n"), ScriptRunner::kFinished);
}

TEST_F(ScriptTest, BadScriptsAreRefusedBeforeRunning) {
  EXPECT_EQ(Run("jump 1 2\n"), -1);
  EXPECT_EQ(Run("tap 1\n"), -1);
  EXPECT_EQ(Run("wait soon\n"), ScriptRunner::kFailed);  // caught when the line runs
}

TEST_F(ScriptTest, TapsUseTopLeftCoordinatesAndTapNodeHitsTheNodeCentre) {
  EXPECT_EQ(Run("tap 100 80\n# a comment\n  \ntap-node target\n"), ScriptRunner::kFinished);
  // (100, 80) from the top left is (100, 1000) for the game; the node is at (300, 200).
  EXPECT_TRUE(log_.InOrder({"released 100,1000", "released 300,200"}));
}

// Visible means on the screen: active and with its centre inside the design
// area. A card parked off to the right is neither tapped nor visible.
TEST_F(ScriptTest, NodesOffTheScreenAreNotVisible) {
  struct Case {
    const char* script;
    int status;
  };
  const Case cases[] = {
      {"expect-visible target\nexpect-hidden hidden\n", ScriptRunner::kFinished},
      {"expect-visible parked\n", ScriptRunner::kFailed},
      {"expect-hidden parked\n", ScriptRunner::kFinished},
      {"expect-hidden target 0.1\n", ScriptRunner::kFailed},
      {"tap-node parked\n", ScriptRunner::kFailed},
      {"tap-if-visible parked\ntap-if-visible target\n", ScriptRunner::kFinished},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.script), c.status) << c.script;
  EXPECT_FALSE(log_.Contains("released 2900")) << "nothing tapped off the screen";
  EXPECT_TRUE(log_.Contains("released 300,200"));
}

// The dump gives each node's screen rectangle in the script's own
// coordinates (top left origin) and the behaviours on it, next to the local
// transform the layout gave it.
TEST_F(ScriptTest, DumpGivesScreenRectanglesAndBehaviours) {
  auto dir = testsupport::FreshTempDir("dump");
  std::string file = (dir / "tree.json").string();
  ASSERT_EQ(Run("dump " + file + "\n"), ScriptRunner::kFinished);
  auto text = engine::Storage::ReadFile(file);
  ASSERT_TRUE(text);
  auto tree = nlohmann::json::parse(*text);
  std::map<std::string, nlohmann::json> byName;
  for (auto& n : tree["children"]) byName[n["name"]] = n;
  // A 50 x 50 button centred at (300, 200) from the bottom left.
  EXPECT_EQ(byName["target"]["rect"], nlohmann::json::parse("[275, 855, 50, 50]"));
  EXPECT_EQ(byName["target"]["position"], nlohmann::json::parse("[300, 200, 0]"));
  EXPECT_EQ(byName["target"]["onScreen"], true);
  EXPECT_EQ(byName["parked"]["onScreen"], false);
  EXPECT_EQ(byName["hidden"]["onScreen"], false);
  EXPECT_EQ(byName["talker"]["behaviours"], nlohmann::json::parse(R"(["Talker"])"));
  EXPECT_FALSE(byName["target"].contains("behaviours"));
}

TEST_F(ScriptTest, QuittingEndsTheRunWithoutFailure) {
  EXPECT_EQ(Run("key escape\nexpect-log \"never said\" 5\n"), ScriptRunner::kFinished);
}

TEST(ScriptTokenize, QuotesAndComments) {
  auto w = ScriptRunner::Tokenize("expect-log \"Dice has stopped\" 20 # why");
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[1], "Dice has stopped");
  EXPECT_EQ(w[2], "20");
}

}  // namespace
