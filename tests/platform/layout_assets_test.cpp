// Every layout the game ships loads headless, every shared part is used by
// one, and a layout that names a picture, font, face, clip or node that is
// not there fails, naming the file and the missing name.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "app/scenes.h"
#include "engine/layout.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace {
namespace fs = std::filesystem;

// Loads the shipped layouts headless to prove their references resolve, then hands small broken
// layouts to the loader to see each one refused with a useful error. LayoutFiles, IsPart and
// CollectIncludes all work on the same kind of string, a path relative to the resources with
// forward slashes, so their results can be compared directly. The fixture registers behaviours and
// scenes before each of its tests. The LayoutReferences tests do without it and build from text in
// memory.
constexpr const char* kParts = "layouts/parts/";

// Searching backwards from position 0 can only match at the very start, so this is a prefix test:
// "layouts/parts/x.json" gives 0, "layouts/x.json" gives npos.
bool IsPart(const std::string& file) {
  return file.rfind(kParts, 0) == 0;
}

// Every .json under layouts/, screens and parts, as paths under the resources.
std::vector<std::string> LayoutFiles() {
  std::vector<std::string> out;
  auto root = engine::Storage::ResourcesDir();
  std::error_code ec;
  // With the error code, a missing folder gives an empty walk instead of an exception; the first
  // test then reports the empty list.
  for (auto& e : fs::recursive_directory_iterator(root / "layouts", ec))
    if (e.is_regular_file() && e.path().extension() == ".json")
      out.push_back(fs::relative(e.path(), root).generic_string());
  // Directory order is unspecified, so sorting keeps the order of checks and failures the same on
  // every machine.
  std::sort(out.begin(), out.end());
  return out;
}

// The parts a layout file includes itself (as "layouts/parts/x.json").
void CollectIncludes(const nlohmann::json& nodes, std::set<std::string>& out) {
  // Anything but an array ends the recursion quietly, so a malformed "children" adds nothing.
  if (!nodes.is_array()) return;
  for (auto& n : nodes) {
    if (!n.is_object()) continue;
    // Includes are written relative to layouts/, so "parts/x.json" is stored as
    // "layouts/parts/x.json", the form LayoutFiles returns.
    if (auto i = n.find("include"); i != n.end() && i->is_string())
      out.insert("layouts/" + i->get<std::string>());
    // Only inline children are followed; the included file is not opened here. Includes inside
    // parts are still found, because the caller scans the part files too.
    if (auto c = n.find("children"); c != n.end()) CollectIncludes(*c, out);
  }
}

class ShippedLayouts : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // Layouts name behaviours by type, so the types are registered before any test loads a layout
    // or scene.
    RegisterBehaviours();
    RegisterScenes(*engine_, /*testScreens=*/true);
  }
};

TEST_F(ShippedLayouts, EveryLayoutFileBuildsWithEveryReference) {
  auto files = LayoutFiles();
  // Without this, an empty folder would let the loop below pass having checked nothing.
  ASSERT_FALSE(files.empty()) << "no layouts under " << engine::Storage::ResourcesDir();
  for (auto& file : files) {
    if (IsPart(file)) continue;  // a part is checked where it is included
    std::string error;
    auto screen = engine::Layout::Load("check", file, &error);
    EXPECT_TRUE(screen) << error;
  }
}

// A part no screen includes is never loaded, so nothing would check it.
TEST_F(ShippedLayouts, EveryPartIsIncludedSomewhere) {
  std::set<std::string> included;
  for (auto& file : LayoutFiles()) {
    auto text = engine::Storage::ReadFile(engine::Storage::ResourcesDir() / file);
    ASSERT_TRUE(text) << file;
    // Bad JSON gives a discarded value rather than an exception. That is not an object, so the
    // file simply contributes no includes.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object() && doc.contains("nodes")) CollectIncludes(doc["nodes"], included);
  }
  for (auto& file : LayoutFiles()) {
    if (!IsPart(file)) continue;
    EXPECT_TRUE(included.count(file)) << file << " is included by no layout";
  }
}

TEST_F(ShippedLayouts, EveryRegisteredSceneOpensAndRuns) {
  for (auto& name : engine_->SceneNames()) {
    // Cleared for each scene, so that the last log line shown on failure belongs to this scene and
    // not to an earlier one.
    log_.Clear();
    EXPECT_TRUE(engine_->LoadSceneNow(name))
        << name << ": " << (log_.Lines().empty() ? "" : log_.Lines().back());
    Frames(2);
  }
}

TEST(LayoutReferences, MissingAssetsAreErrorsNamingFileAndName) {
  // Each case is one node with one fault, and the text its error must contain. A sprite with
  // collection "test" and name "nope", for instance, must be reported as "test/nope".
  struct Case {
    const char* what;
    const char* node;  // the JSON of one node
    const char* mentions;
  } cases[] = {
      {"sprite picture", R"({"name":"a","sprite":{"collection":"test","name":"nope"}})",
       "test/nope"},
      {"font", R"({"name":"a","text":{"text":"x","font":"comic"}})", "comic"},
      {"mesh picture", R"({"name":"a","mesh":{"picture":"test/nope"}})", "test/nope"},
      {"face picture",
       R"({"name":"a","mesh":{"faces":{"collection":"test","pictures":["white","white","nope","white","white","white"]}}})",
       "test/nope"},
      {"five faces",
       R"({"name":"a","mesh":{"faces":{"collection":"test","pictures":["white","white","white","white","white"]}}})",
       "six pictures"},
      {"mesh shape", R"({"name":"a","mesh":{"shape":"sphere"}})", "sphere"},
      {"batch picture",
       R"({"name":"a","spritebatch":{"collection":"test","entries":[{"picture":"Ball3"}]}})",
       "test/Ball3"},
      {"clip to play",
       R"({"name":"a","animation":{"clips":{"Take 001":{"keys":[{"time":0}]}},"play":"Take 002"}})",
       "Take 002"},
      {"track node",
       R"({"name":"a","animation":{"clips":{"Take 001":{"tracks":[{"node":"lid","keys":[{"time":0}]}]}}}})",
       "lid"},
      {"key time",
       R"({"name":"a","animation":{"clips":{"Take 001":{"keys":[{"position":[1,2,3]}]}}}})",
       "without a time"},
  };
  for (auto& c : cases) {
    std::string error;
    auto s = engine::Layout::FromText("T", std::string(R"({"nodes":[)") + c.node + "]}",
                                      "layouts/broken.json", &error);
    EXPECT_FALSE(s) << c.what;
    // Checking the file and the missing name separately keeps a case from passing because the
    // layout was refused for some unrelated reason.
    EXPECT_NE(error.find("layouts/broken.json"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
  }
}

// The track on "a" names "lid/knob", a path down from "a" to nodes that appear later in the text.
// Looking names up while nodes are still being read would fail here, so they must be resolved once
// the tree exists.
TEST(LayoutReferences, AnimationTrackMayNameANodeDefinedAfterIt) {
  std::string error;
  auto s = engine::Layout::FromText("T", R"({"nodes":[{"name":"a",
      "animation":{"clips":{"Take 001":{"tracks":[{"node":"lid/knob","keys":[{"time":0}]}]}}},
      "children":[{"name":"lid","children":[{"name":"knob"}]}]}]})",
                                    "ok.json", &error);
  EXPECT_TRUE(s) << error;
}

}  // namespace
