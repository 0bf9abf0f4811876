// Layouts: the tree they build and the errors that name the file and the name.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/widgets.h"

namespace {
using engine::Layout;

class Needy : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override {
    b.Object("truthButton", truthButton);
    b.Attached("cardText", cardText);
    b.Float("distance", distance);
    b.String("target", target);
  }
  engine::Node* truthButton = nullptr;
  engine::TextLabel* cardText = nullptr;
  float distance = 0;
  std::string target;
};

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Layout::RegisterBehaviour("Needy", [] { return std::make_unique<Needy>(); });
  }
  std::unique_ptr<engine::Screen> Load(const std::string& json) {
    error.clear();
    return Layout::FromText("S", json, "beach.json", &error);
  }
  std::string error;
};

TEST_F(LayoutTest, BindsFieldsByNodeName) {
  auto s = Load(R"({"nodes":[
    {"name":"controller","behaviours":[{"type":"Needy","fields":{"distance":640.5,"target":"MainMenuScene"}}]},
    {"name":"card","position":[2900,540,0],"scale":[1,0,1],"children":[
      {"name":"truthButton","button":{"size":[200,90]}},
      {"name":"cardText","text":{"text":"Hello","maxChars":3}}]}]})");
  ASSERT_TRUE(s) << error;
  auto* n = s->FindBehaviour<Needy>();
  ASSERT_TRUE(n);
  EXPECT_EQ(n->truthButton->name, "truthButton");
  EXPECT_EQ(n->cardText->Committed(), "Hel");  // only what fits the maximum is committed
  EXPECT_FLOAT_EQ(n->distance, 640.5f);
  EXPECT_EQ(n->target, "MainMenuScene");
  EXPECT_FLOAT_EQ(s->FindNode("card")->scale.y, 0.0f);
}

TEST_F(LayoutTest, ErrorsNameTheFileAndWhatIsMissing) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  for (auto c : {
           Case{R"({"nodes":[{"name":"c","behaviours":[{"type":"Needy"}]}]})", "truthButton"},
           Case{R"({"nodes":[{"name":"c","behaviours":[{"type":"Needy"}]},{"name":"truthButton"},
                {"name":"cardText"}]})",
                "cardText"},
           Case{R"({"nodes":[{"name":"x","sprite":{"collection":"cards","name":"nope"}}]})",
                "cards/nope"},
           Case{R"({"nodes":[{"name":"x","glitter":{}}]})", "glitter"},
           Case{R"({"nodes":[{"name":"x","behaviours":[{"type":"Unknown"}]}]})", "Unknown"},
           Case{R"([1,2])", "beach.json"},
       }) {
    EXPECT_FALSE(Load(c.json)) << c.json;
    EXPECT_NE(error.find("beach.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(Utf8, PrefixCountsCharactersNotBytes) {
  EXPECT_EQ(engine::Utf8Length("één"), 3u);
  EXPECT_EQ(engine::Utf8Prefix("één keer", 2), "éé");
  EXPECT_EQ(engine::Utf8Prefix("ab", 5), "ab");
}

}  // namespace
