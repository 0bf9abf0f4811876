// The small widgets: sound and language switches, text labels, the website
// button, the die-area highlight and the group games' set-up widgets.
#include <gtest/gtest.h>

#include <fstream>

#include "content/language_manager.h"
#include "core/audio_emitter.h"
#include "core/player_manager.h"
#include "engine/browser.h"
#include "engine/layout.h"
#include "engine/pictures.h"
#include "engine/storage.h"
#include "engine/widgets.h"
#include "games/group/group_widgets.h"
#include "shell/blink.h"
#include "shell_fixture.h"

namespace {

class WidgetTest : public shelltest::ShellTest {
 protected:
  // NodeNamed throws on an unknown name, but the node must also carry a TextLabel, which is not
  // checked here.
  const std::string& Label(const std::string& node) {
    return NodeNamed(node).Get<engine::TextLabel>()->Committed();
  }
};

TEST_F(WidgetTest, SoundSwitchFlipsAndItsPictureFollows) {
  Show("MainMenuScene");
  auto* sprite = NodeNamed("soundButton").Get<engine::Sprite>();
  EXPECT_EQ(sprite->CurrentName(), "sound on");
  // Drops the sounds started while the menu opened, so Clicked() at the end speaks for the taps
  // alone.
  audio_->Clear();
  TapNamed("soundButton");
  EXPECT_FALSE(AudioManager::soundEnabled);
  EXPECT_EQ(sprite->CurrentName(), "sound off");
  EXPECT_EQ(audio_->MasterVolume(), 0.0f);
  TapNamed("soundButton");
  EXPECT_TRUE(AudioManager::soundEnabled);
  EXPECT_EQ(sprite->CurrentName(), "sound on");
  EXPECT_FALSE(Clicked());  // the switch itself makes no click
}

TEST_F(WidgetTest, LanguageSwitchRelabelsTheMenuAtOnce) {
  // Set before Show, which keeps the language, so the menu comes up in Dutch; the fixture itself
  // starts each test in English.
  LanguageManager::GetInstance().switchLanguage(Language::nl);
  Show("MainMenuScene");
  EXPECT_EQ(Label("languageName"), "NEDERLANDS");  // the language in use
  EXPECT_EQ(Label("GamesButtonLabel"), "ALLE SPELLEN");
  // No frames are run after the tap, so the labels must change within the frames the tap itself
  // takes.
  TapNamed("languageButton");
  EXPECT_EQ(LanguageManager::GetInstance().GetActiveLanguage(), Language::en);
  EXPECT_EQ(Label("languageName"), "ENGLISH");
  EXPECT_EQ(Label("GamesButtonLabel"), "ALL GAMES");
  EXPECT_EQ(Label("henLabel"), "HEN NIGHT");
}

TEST_F(WidgetTest, WebsiteButtonOpensOnlyAConfiguredAddress) {
  std::vector<std::string> opened;
  // Records the addresses in a local list instead of opening a browser.
  engine::Browser::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Show("AboutUsScene");
  TapNamed("websiteButton");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(log_.Count("No website address is set"), 1);

  // Set while the screen is already open, so the button has to look the address up at the tap and
  // not when the screen loads.
  engine::Settings::SetOverride("website-url", "https://example.org/party");
  TapNamed("websiteButton");
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/party"});
  EXPECT_FALSE(Clicked());
  // The opener refers to the local list, so it is taken out before the list goes.
  engine::Browser::SetOpener({});
}

// The two bodies have the same size and mass and differ only in name and place, so the highlight
// has to tell the die from the ball by its name.
TEST_F(WidgetTest, HighlightShowsOnlyWhileADieLiesInItsArea) {
  AddLayoutScene("Table", R"({"nodes":[
    {"name":"floor","position":[0,-1,0],"collider":{"size":[40,2,40]}},
    {"name":"area","trigger":{"size":[6,4,6]},
     "sprite":{"collection":"beach","name":"highlight"},"behaviours":[{"type":"Blink"}]},
    {"name":"thrown-dice","position":[0,1,0],"body":{"size":[1,1,1],"mass":1}},
    {"name":"ball","position":[0,1,20],"body":{"size":[1,1,1],"mass":1}}]})");
  Open("Table");
  auto* sprite = NodeNamed("area").Get<engine::Sprite>();
  auto* blink = engine_->Live()->FindBehaviour<Blink>();
  RunSeconds(0.5);
  EXPECT_TRUE(blink->collides);
  EXPECT_TRUE(sprite->enabled);
  NodeNamed("ball").position = {0, 1, 0};  // something that is not a die comes and goes
  RunSeconds(0.5);
  // The ball leaving must not switch the highlight off while the die still lies there.
  NodeNamed("ball").position = {0, 1, 20};
  RunSeconds(0.5);
  EXPECT_TRUE(sprite->enabled);
  // At x 15 the die is well past the area, which is 6 wide, but still over the 40 wide floor.
  NodeNamed("thrown-dice").position = {15, 1, 0};  // the die rolls off
  RunSeconds(0.5);
  EXPECT_FALSE(blink->collides);
  EXPECT_FALSE(sprite->enabled);
}

// The group games' set-up widgets on a small screen of their own, with
// character pictures made for the test.
class GroupWidgetTest : public shelltest::ShellTest {
 protected:
  // Builds a resources folder holding just the pictures these tests need, and points the engine at
  // it before the screen opens. The real folder is remembered first, because the fonts are linked
  // from it and the destructor puts it back.
  GroupWidgetTest() {
    saved_ = engine::Storage::ResourcesDir();
    auto dir = testsupport::FreshTempDir("res");
    std::filesystem::create_directories(dir / "pictures/chars");
    // The files stay empty: the tests compare picture names, not what is drawn.
    for (const char* n : {"choose_anna", "chosen_anna"})
      std::ofstream(dir / "pictures/chars" / (std::string(n) + ".png"));
    std::filesystem::create_directory_symlink(saved_ / "fonts", dir / "fonts");
    engine::Storage::SetResourcesDir(dir);
    // Must follow the change of folder, or the picture list would still be that of the old one.
    engine::Pictures::Rescan();
    AddLayoutScene("Setup", R"({"nodes":[
      {"name":"audioEmitter","behaviours":[{"type":"AudioEmitter"}]},
      {"name":"more","button":{"size":[100,100]},"position":[100,100,0],"behaviours":[{"type":"MoreButton"}]},
      {"name":"less","button":{"size":[100,100]},"position":[300,100,0],"behaviours":[{"type":"LessButton"}]},
      {"name":"count","text":{},"behaviours":[{"type":"NumberOfPlayersText"}]},
      {"name":"jokers","text":{"text":"-"},"behaviours":[{"type":"JokersText","fields":{"playerNumber":2}}]},
      {"name":"anna","position":[600,600,0],"sprite":{"collection":"chars","name":"choose_anna"},
       "button":{"size":[200,200]},"behaviours":[{"type":"ChooseCharacter"}]}]})");
    // Done before Open, so the widgets start on an empty set of players with a limit of six.
    PlayerManager::GetInstance().Reset();
    PlayerManager::GetInstance().SetMaxPlayers(6);
    Open("Setup");
  }
  // The screen goes while its own pictures are still in place; only then do the folder and the
  // picture list change back.
  ~GroupWidgetTest() override {
    engine_.reset();
    engine::Storage::SetResourcesDir(saved_);
    engine::Pictures::Rescan();
  }
  std::string Count() { return NodeNamed("count").Get<engine::TextLabel>()->Committed(); }
  std::filesystem::path saved_;
};

TEST_F(GroupWidgetTest, PlusAndMinusClickEvenAtTheirLimits) {
  Frames(1);
  EXPECT_EQ(Count(), "1");
  audio_->Clear();
  // Layout heights count from the bottom and taps from the top: a button at y 100 is tapped at
  // 1080 - 100 = 980, and the character tile at 600 is tapped at 480.
  Tap(300, 980);  // minus at one player
  EXPECT_EQ(Count(), "1");
  EXPECT_TRUE(Clicked());
  // Five taps lead from one player to six; the other two must change nothing.
  for (int i = 0; i < 7; ++i) Tap(100, 980);
  EXPECT_EQ(Count(), "6");
  audio_->Clear();
  Tap(100, 980);  // plus at the maximum
  EXPECT_EQ(Count(), "6");
  EXPECT_TRUE(Clicked());
}

TEST_F(GroupWidgetTest, JokerCountFollowsItsPlayerAndWaitsForOne) {
  Frames(1);
  EXPECT_EQ(NodeNamed("jokers").Get<engine::TextLabel>()->Committed(), "-");  // no player 2 yet
  PlayerManager::GetInstance().SetPlayer(2, "anna", 1);
  // Only the field is written, with no call to tell the label, so it has to read the player again
  // in the next frame.
  PlayerManager::GetInstance().GetPlayer(2)->jokers = 3;
  Frames(1);
  EXPECT_EQ(NodeNamed("jokers").Get<engine::TextLabel>()->Committed(), "3");
}

TEST_F(GroupWidgetTest, CharacterTileKeepsTheGroupItWasPickedFor) {
  auto* tile = engine_->Live()->FindBehaviour<ChooseCharacter>();
  auto* sprite = NodeNamed("anna").Get<engine::Sprite>();
  PlayerManager::GetInstance().SetGroup(2);
  Tap(600, 480);
  EXPECT_TRUE(tile->chosen);
  EXPECT_EQ(tile->group, 2);
  Frames(1);
  EXPECT_EQ(sprite->CurrentName(), "chosen_anna");
  // The current group changes before the second tap, which must clear the choice and still leave
  // the tile on group 2.
  PlayerManager::GetInstance().SetGroup(1);
  Tap(600, 480);
  Frames(1);
  EXPECT_FALSE(tile->chosen);
  EXPECT_EQ(tile->group, 2);
  EXPECT_EQ(sprite->CurrentName(), "choose_anna");
  EXPECT_TRUE(log_.InOrder({"character clicked group is 2", "Switching sprite to chosen",
                            "character clicked group is 2", "Switching sprite to choose"}));
}

}  // namespace
