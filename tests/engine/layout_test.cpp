// Layouts: the tree they build, the errors that name the file and the name,
// misspelt keys and fields, and shared parts spliced in by "include".
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/layout.h"
#include "engine/node_template.h"
#include "engine/widgets.h"

namespace {
using engine::Layout;

// Has two required references, a node and a label, and two plain values. Tests break one
// requirement at a time and look for its name in the error.
class Needy : public engine::Behaviour {
 public:
  // The strings are the keys looked up under "fields". When the layout gives no entry for a
  // reference, the field's own name serves as the node name, so a node called truthButton is found
  // without being listed. Attached also needs a label on that node: a bare node named cardText is
  // not enough.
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

// A behaviour with a sound and an optional node, as a game controller has.
class Noisy : public engine::Behaviour {
 public:
  // Clip checks its value against the shipped sounds, so a wrong name fails the load. Passing
  // false for required lets dialog name a node that does not exist; the pointer then stays null
  // instead of failing the load.
  void Bind(engine::FieldBinder& b) override {
    b.Clip("DareClip", dareClip);
    b.Object("dialog", dialog, /*required=*/false);
  }
  std::string dareClip;
  // Null when the layout has no node of that name, so a user of this field has to test it first.
  engine::Node* dialog = nullptr;
};

// Binds no field at all.
class Quiet : public engine::Behaviour {};

class LayoutTest : public ::testing::Test {
 protected:
  // The strings are the "type" values used in the JSON below. SetUp runs before each test, so the
  // same three names are registered again and again in one program, and the registry has to accept
  // that.
  void SetUp() override {
    Layout::RegisterBehaviour("Needy", [] { return std::make_unique<Needy>(); });
    Layout::RegisterBehaviour("Noisy", [] { return std::make_unique<Noisy>(); });
    Layout::RegisterBehaviour("Quiet", [] { return std::make_unique<Quiet>(); });
  }
  // Builds a screen from JSON as if it were the file beach.json, and returns null on failure with
  // the reason in error. Clearing error first matters in the tests that loop over cases: a message
  // left by an earlier case could otherwise satisfy the next one's checks.
  std::unique_ptr<engine::Screen> Load(const std::string& json) {
    error.clear();
    return Layout::FromText("S", json, "beach.json", &error, [this](const std::string& path) {
      // Included files come from the parts map instead of the disk. A path that is not in the map
      // gives nullopt, which plays the part of a missing file.
      auto it = parts.find(path);
      return it == parts.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
  }
  // Node names of the tree below n, depth first, as "a(b,c)".
  static std::string Tree(const engine::Node& n) {
    // The name of n itself is left out, so calling this on the root lists its children first. A
    // node without children is its bare name; a rim holding left and right becomes
    // "rim(left,right)".
    std::string out;
    for (auto& c : n.children()) {
      out += (out.empty() ? "" : ",") + c->name;
      if (!c->children().empty()) out += "(" + Tree(*c) + ")";
    }
    return out;
  }
  // Keys are full paths such as "layouts/parts/walls.json", while an include entry says
  // "parts/walls.json". Fill this before calling Load. Each test gets a fresh fixture, so it
  // starts empty.
  std::map<std::string, std::string> parts;  // part files by path, for includes
  std::string error;
};

TEST_F(LayoutTest, BindsFieldsByNodeName) {
  // The controller stands before the nodes it refers to, and its fields give just distance and
  // target. The two references are therefore resolved by field name, among nodes that come later
  // in the text and lie inside another node.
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
  // A zero scale is a real value and must not be mistaken for a missing one.
  EXPECT_FLOAT_EQ(s->FindNode("card")->scale.y, 0.0f);
}

TEST_F(LayoutTest, ErrorsNameTheFileAndWhatIsMissing) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // Case is spelled out in each element because a braced list in a range-for needs one deducible
  // type. The second case has both nodes, but cardText carries no label, so it fails one step
  // later than the first. The last is valid JSON with an array where an object is expected.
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

// A misspelt key would otherwise load and leave a default in place: a sprite
// without its collection, a card without its sound.
TEST_F(LayoutTest, UnknownKeysFailTheLoadNamingFileNodeAndKey) {
  struct Case {
    const char* json;
    std::vector<const char*> mentions;
  };
  // The misspellings go down through the levels: node, sprite, mesh faces, animation clip,
  // behaviour entry, behaviour fields, view2d and the top level. Three cases have a correct key
  // with a value of the wrong type instead: a sprite given as a string, a fov of "wide" and an
  // active of "yes". Quiet binds nothing, so whatever field it is given is unknown.
  for (
      auto& c : std::vector<Case>{
          {R"({"nodes":[{"name":"card","positon":[1,2,3]}]})", {"card", "'positon'"}},
          {R"({"nodes":[{"name":"card","sprite":{"colection":"cards","name":"back"}}]})",
           {"sprite", "card", "'colection'"}},
          {R"({"nodes":[{"name":"card","sprite":"cards/back"}]})", {"sprite", "card", "object"}},
          {R"({"nodes":[{"name":"cam","camera":{"fov":"wide"}}]})", {"camera", "cam"}},
          {R"({"nodes":[{"name":"die","mesh":{"faces":{"collection":"test","pitcures":[]}}}]})",
           {"die", "'pitcures'"}},
          {R"({"nodes":[{"name":"lid","animation":{"clips":{"Take 001":{"lenght":1,
                "keys":[{"time":0}]}}}}]})",
           {"lid", "Take 001", "'lenght'"}},
          {R"({"nodes":[{"name":"c","behaviours":[{"type":"Quiet","feilds":{}}]}]})",
           {"Quiet", "c", "'feilds'"}},
          {R"({"nodes":[{"name":"c","behaviours":[{"type":"Noisy","fields":{"DareClp":"DareClip"}}]}]})",
           {"Noisy on c", "unknown field 'DareClp'"}},
          {R"({"nodes":[{"name":"c","behaviours":[{"type":"Quiet","fields":{"which":3}}]}]})",
           {"Quiet on c", "unknown field 'which'"}},
          {R"({"nodes":[{"name":"c","active":"yes"}]})", {"c", "active"}},
          {R"({"view2d":{"orgin":[0,0]},"nodes":[]})", {"view2d", "'orgin'"}},
          {R"({"node":[]})", {"'node'"}},
      }) {
    EXPECT_FALSE(Load(c.json)) << c.json;
    // Searching backwards from position 0 can match only at the very start, so the message has to
    // begin with the file name, not merely contain it.
    EXPECT_EQ(error.rfind("beach.json", 0), 0u) << error;
    for (auto* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << m << " in " << error;
  }
}

TEST_F(LayoutTest, EveryFieldAskedForIsKnownAlsoWhenUnusedOrFoundInLaterNodes) {
  // An optional node that is absent, and a required one defined after its user.
  auto s = Load(R"({"nodes":[
    {"name":"c","behaviours":[{"type":"Noisy","fields":{"DareClip":"DareClip","dialog":"none"}},
                              {"type":"Needy","fields":{"distance":2,"target":"x"}}]},
    {"name":"truthButton"},{"name":"cardText","text":{}}]})");
  // Loading succeeds although "none" names no node: the key dialog counts as known because Bind
  // asked for it, found or not. Needy's references lie after it in the list, so binding has to
  // wait until the whole tree exists.
  ASSERT_TRUE(s) << error;
  auto* noisy = s->FindBehaviour<Noisy>();
  EXPECT_EQ(noisy->dareClip, "DareClip");
  EXPECT_EQ(noisy->dialog, nullptr);
}

TEST_F(LayoutTest, AClipThatIsNotAShippedSoundFailsTheLoad) {
  // The key is right and the value is wrong, so this passes the unknown-field check and fails on
  // the sound name. The message has to give both the value and the field.
  EXPECT_FALSE(Load(R"({"nodes":[{"name":"c","behaviours":[{"type":"Noisy",
      "fields":{"DareClip":"DareClpi"}}]}]})"));
  EXPECT_EQ(error.rfind("beach.json", 0), 0u) << error;
  EXPECT_NE(error.find("'DareClpi'"), std::string::npos) << error;
  EXPECT_NE(error.find("field 'DareClip'"), std::string::npos) << error;
}

TEST_F(LayoutTest, APartsNodesTakeThePlaceOfItsIncludeEntryInOrder) {
  // The inner include is written "parts/walls.json" although this file lies in layouts/parts
  // itself. Include paths start from the layouts folder, not from the folder of the including
  // file.
  parts["layouts/parts/world.json"] = R"({"nodes":[
    {"name":"cam","camera":{}},
    {"include":"parts/walls.json"},
    {"name":"rim","children":[{"include":"parts/walls.json"}]}]})";
  parts["layouts/parts/walls.json"] = R"({"nodes":[{"name":"left"},{"name":"right"}]})";
  auto s = Load(R"({"nodes":[{"name":"game"},
    {"name":"World","children":[{"include":"parts/world.json"}]},
    {"include":"parts/walls.json"},{"name":"back"}]})");
  ASSERT_TRUE(s) << error;
  // World receives cam, then left and right from the walls, then rim with its own copy of the
  // walls. The walls appear once more at the top level, between World and back. Using a part three
  // times is no cycle, and the repeated node names are allowed.
  EXPECT_EQ(Tree(s->Root()), "game,World(cam,left,right,rim(left,right)),left,right,back");
}

TEST_F(LayoutTest, OverridesChangeOneNodeOfThePartAndMergeItsAttachments) {
  parts["layouts/parts/cards.json"] = R"({"nodes":[
    {"name":"truthCard","position":[2900,540,0],
     "sprite":{"collection":"cards","name":"front_truth","size":[560,780]},
     "children":[{"name":"word","position":[0,300,0]}]},
    {"name":"dareCard","position":[2900,540,0],"active":false,
     "children":[{"name":"word","position":[0,300,0]}]},
    {"include":"parts/text.json"}]})";
  parts["layouts/parts/text.json"] = R"({"nodes":[{"name":"cardText","position":[0,40,0]}]})";
  // A key is a node name or a path of names; "dareCard/word" needs the path because both cards
  // have a child called word. A position is replaced whole, while the sprite object is merged key
  // by key, so its collection and size survive. A null removes the part's key.
  auto s = Load(R"({"nodes":[{"include":"parts/cards.json","overrides":{
    "truthCard":{"position":[100,200,0],"sprite":{"name":"front_dare"}},
    "dareCard/word":{"position":[0,250,0]},
    "dareCard":{"active":null},
    "cardText":{"scale":[2,2,2]}}}]})");
  ASSERT_TRUE(s) << error;
  auto* truth = s->FindNode("truthCard");
  EXPECT_EQ(truth->position, glm::vec3(100, 200, 0));
  auto* sprite = truth->Get<engine::Sprite>();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->collection, "cards");  // kept from the part
  EXPECT_EQ(sprite->size, glm::vec2(560, 780));
  // The other card's word keeps its 300, which shows that the path override reached one node and
  // not its namesake.
  EXPECT_EQ(truth->FindChild("word")->position.y, 300.0f);
  EXPECT_EQ(s->FindNode("dareCard")->FindChild("word")->position.y, 250.0f);
  EXPECT_TRUE(s->FindNode("dareCard")->activeSelf());          // the removed key takes its default
  EXPECT_EQ(s->FindNode("cardText")->scale, glm::vec3(2.0f));  // a node of the nested part
}

TEST_F(LayoutTest, IncludeErrorsNameThePartAndWhoIncludedIt) {
  // These two include each other. The cycle message lists the whole chain from beach.json and ends
  // with the file that was met a second time.
  parts["layouts/parts/a.json"] = R"({"nodes":[{"name":"a"},{"include":"parts/b.json"}]})";
  parts["layouts/parts/b.json"] = R"({"nodes":[{"include":"parts/a.json"}]})";
  parts["layouts/parts/cards.json"] = R"({"nodes":[
    {"name":"truthCard","children":[{"name":"word"}]},{"name":"dareCard","children":[{"name":"word"}]}]})";
  parts["layouts/parts/stray.json"] = R"({"nodes":[{"name":"card","spirte":{}}]})";
  parts["layouts/parts/needy.json"] =
      R"({"nodes":[{"name":"c","behaviours":[{"type":"Needy","fields":{"distnce":1}}]}]})";
  parts["layouts/parts/broken.json"] = R"({"nodes":[)";
  // A part may carry nodes but no view2d, which belongs to the screen's own file.
  parts["layouts/parts/extra.json"] = R"({"nodes":[],"view2d":{}})";
  struct Case {
    const char* json;
    std::vector<const char*> mentions;
  };
  // Mentions with "included by" check that a mistake inside a part is blamed on the part and still
  // leads back to the screen. The override cases cover a name that fits two nodes, where the
  // message offers a path to choose one, a name that fits none, and an attempt to change a node's
  // name.
  for (
      auto& c : std::vector<Case>{
          {R"({"nodes":[{"include":"parts/gone.json"}]})",
           {"beach.json", "layouts/parts/gone.json"}},
          {R"({"nodes":[{"include":"parts/a.json"}]})",
           {"include cycle: beach.json -> layouts/parts/a.json -> layouts/parts/b.json -> "
            "layouts/parts/a.json"}},
          {R"({"nodes":[{"include":"parts/stray.json"}]})",
           {"layouts/parts/stray.json (included by beach.json): node 'card' has unknown key "
            "'spirte'"}},
          {R"({"nodes":[{"include":"parts/needy.json"}]})",
           {"layouts/parts/needy.json (included by beach.json) (Needy on c)", "'distnce'"}},
          {R"({"nodes":[{"include":"parts/broken.json"}]})", {"layouts/parts/broken.json"}},
          {R"({"nodes":[{"include":"parts/extra.json"}]})",
           {"layouts/parts/extra.json", "'view2d'"}},
          {R"({"nodes":[{"include":"../beach.json"}]})", {"beach.json", "'../beach.json'"}},
          {R"({"nodes":[{"include":"parts/cards.json","overides":{}}]})", {"'overides'"}},
          {R"({"nodes":[{"include":"parts/cards.json","overrides":{"word":{"scale":[1,1,1]}}}]})",
           {"override 'word'", "2 nodes", "'truthCard/word'"}},
          {R"({"nodes":[{"include":"parts/cards.json","overrides":{"goCard":{"scale":[1,1,1]}}}]})",
           {"override 'goCard'", "layouts/parts/cards.json", "no node"}},
          {R"({"nodes":[{"include":"parts/cards.json","overrides":{"truthCard":{"name":"x"}}}]})",
           {"override 'truthCard'", "rename"}},
      }) {
    EXPECT_FALSE(Load(c.json)) << c.json;
    for (auto* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << m << " in " << error;
  }
}

TEST_F(LayoutTest, ATemplateFromAPartCopiesAndReportsAsThePart) {
  parts["layouts/parts/dice.json"] = R"({"nodes":[{"name":"die","template":true,
    "children":[{"name":"pip","position":[1,2,3]}]}]})";
  // The override reaches a child inside the template, so it has to be applied before copies are
  // made from it.
  auto s = Load(R"({"nodes":[{"name":"World","children":[{"include":"parts/dice.json",
    "overrides":{"die/pip":{"position":[4,5,6]}}}]}]})");
  ASSERT_TRUE(s) << error;
  auto* templ = s->FindNode("die");
  // The template remembers the part it came from. A substring search leaves room for more text
  // around the path.
  EXPECT_NE(templ->Get<engine::NodeTemplate>()->file.find("layouts/parts/dice.json"),
            std::string::npos);
  auto* copy = engine::Instantiate(*s, *templ, *s->FindNode("World"), &error);
  ASSERT_TRUE(copy) << error;
  // The copy has the overridden 4,5,6 and not the part's 1,2,3.
  EXPECT_EQ(copy->FindChild("pip")->position, glm::vec3(4, 5, 6));
}

// The browser fetches a screen's pictures before building it from this list:
// a picture it misses is a screen that fails to build there.
TEST_F(LayoutTest, PicturesNamedFollowPartsOverridesAndCollectionFields) {
  parts["layouts/parts/world.json"] = R"({"nodes":[
    {"name":"die","mesh":{"shape":"cube","faces":{"collection":"dice","pictures":[]}}},
    {"name":"floor","mesh":{"shape":"quad","picture":"carddie/floor"}},
    {"name":"back","sprite":{"collection":"screens","name":"loading"}}]})";
  struct Case {
    const char* json;
    std::set<std::string> want;
  };
  // A name with a collection gives "ui/back"; a collection alone, or mesh faces with an empty
  // picture list, gives the whole collection. Quiet would fail a real load with these fields, yet
  // "balls" is still listed, so the list comes from the layout text and not from bound behaviours.
  // The target "help" is not taken for a picture. Broken JSON gives an empty set instead of an
  // error.
  for (const Case& c : std::vector<Case>{
           {R"({"nodes":[{"name":"a","sprite":{"collection":"ui","name":"back"}},
               {"name":"b","sprite":{"collection":"cards"}}]})",
            {"ui/back", "cards"}},
           // Parts are expanded, and an override's picture replaces the part's.
           {R"({"nodes":[{"include":"parts/world.json",
               "overrides":{"back":{"sprite":{"name":"loading_beach"}}}}]})",
            {"dice", "carddie/floor", "screens/loading_beach"}},
           // A sprite batch, and a behaviour field naming a collection.
           {R"({"nodes":[{"name":"g","behaviours":[{"type":"Quiet",
               "fields":{"ballCollection":"balls","target":"help"}}],
               "children":[{"name":"h","spritebatch":{"collection":"stars"}}]}]})",
            {"balls", "stars"}},
           // A batch entry's picture lies in the batch's collection.
           {R"({"nodes":[{"name":"h","spritebatch":{"collection":"stars",
               "entries":[{"picture":"big"}]}}]})",
            {"stars"}},
           {R"({"nodes":[)", {}},
       }) {
    // This call does not go through Load, so it gets its own lookup into parts.
    EXPECT_EQ(Layout::PicturesNamed(c.json, "beach.json",
                                    [this](const std::string& path) {
                                      auto it = parts.find(path);
                                      return it == parts.end()
                                                 ? std::nullopt
                                                 : std::optional<std::string>(it->second);
                                    }),
              c.want)
        << c.json;
  }
}

TEST(Utf8, PrefixCountsCharactersNotBytes) {
  // Each é takes two bytes in UTF-8, so this text has five bytes but three characters. A cut after
  // two bytes would keep a single é.
  EXPECT_EQ(engine::Utf8Length("één"), 3u);
  EXPECT_EQ(engine::Utf8Prefix("één keer", 2), "éé");
  // A limit beyond the end returns the text unchanged.
  EXPECT_EQ(engine::Utf8Prefix("ab", 5), "ab");
}

}  // namespace
