// The settings and My cards screens as shipped: a tap cycles a switch and
// saves it; own cards are added, edited and deleted through the editor, which
// keeps what a card can not hold out, and a failed save changes nothing;
// decks go out and come in through the share dialog.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "app/scenes.h"
#include "content/language_manager.h"
#include "core/player_manager.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "engine/text_input.h"
#include "house/house.h"
#include "house/house_settings.h"
#include "house/my_cards_screen.h"
#include "house/own_cards.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace {
using house::CardSource;
using house::HouseSettings;
using house::OwnCards;

// Opens no scene itself, so each test picks its own screen. Every test here works through taps and
// typed text, then reads the labels or the stored data.
class HouseScreens : public testsupport::EngineTest {
 protected:
  // Scenes, behaviours and house rules are registered before a test opens anything.
  void SetUp() override {
    RegisterBehaviours();
    RegisterScenes(*engine_, false);
    house::InstallHouseRules();
  }
  // Takes the label on the node itself, or else on a child named after it, so "gameButton" falls
  // back to "gameButtonLabel". It reads committed text, so a change still pending does not show. A
  // missing label gives "?" and not "", so a check for an empty message can not pass because the
  // node is gone.
  std::string Label(const std::string& node) {
    engine::Node* n = engine_->Live()->FindNode(node);
    if (n && !n->Get<engine::TextLabel>()) n = n->FindChild(node + "Label");
    return n && n->Get<engine::TextLabel>() ? n->Get<engine::TextLabel>()->Committed() : "?";
  }
  // The text names no field: it goes to whichever one is taking input, so tap the button that
  // opens or clears the field first. The frame lets the screen take the text in.
  void Type(const std::string& s) {
    engine::TextInput::FeedText(s);
    Frames(1);
  }
};

TEST_F(HouseScreens, SettingsCycleOnATapAndAreKept) {
  Open("HouseSettingsScene");
  Frames(1);
  EXPECT_EQ(Label("cardsBeach"), "BUILT-IN");
  EXPECT_EQ(Label("timerHen"), "OFF");
  EXPECT_EQ(Label("namesButton"), "OFF");
  ASSERT_TRUE(TapNode("cardsBeach"));
  // Two taps take the timer from OFF through 30 s to 60 s.
  ASSERT_TRUE(TapNode("timerHen"));
  ASSERT_TRUE(TapNode("timerHen"));
  ASSERT_TRUE(TapNode("namesButton"));
  ASSERT_TRUE(TapNode("easyReadButton"));
  Frames(1);
  EXPECT_EQ(Label("cardsBeach"), "MIXED");
  EXPECT_EQ(Label("timerHen"), "60 s");
  EXPECT_EQ(Label("namesButton"), "ON");
  EXPECT_EQ(HouseSettings::Cards(Game::Beach), CardSource::Mixed);
  engine::Settings::Reload();  // what the next run reads
  EXPECT_EQ(HouseSettings::TimerSeconds(Game::Hen), 60);
  EXPECT_TRUE(HouseSettings::EasyRead());
  // The screen stays open while the language changes, so its labels have to follow without a
  // reopen.
  LanguageManager::GetInstance().switchLanguage(Language::nl);
  Frames(1);
  EXPECT_EQ(Label("cardsBeach"), "GEMENGD");
  EXPECT_EQ(Label("easyReadButton"), "AAN");
  // The manager is a shared instance, so the language goes back to English once the Dutch labels
  // are checked.
  LanguageManager::GetInstance().switchLanguage(Language::en);
  engine::Input::FeedEscape();
  Frames(2);
  EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
}

class MyCards : public HouseScreens {
 protected:
  // lastGame is set before the scene opens because the screen starts on that game. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    HouseScreens::SetUp();
    PlayerManager::GetInstance().lastGame = 2;  // Beach was played last
    auto& s = Open("MyCardsScene");
    screen_ = s.FindBehaviour<house::MyCardsScreen>();
    ASSERT_NE(screen_, nullptr);
    Frames(1);
  }
  // Does not check that the card was stored. A refused text leaves the editor open, so the caller
  // taps cancelButton before adding again.
  void Add(const std::string& text) {
    ASSERT_TRUE(TapNode("addButton"));
    Type(text);
    ASSERT_TRUE(TapNode("saveButton"));
  }
  // Reads the stored list and not the screen, and always the English Beach truths, whichever list
  // is showing.
  std::vector<std::string> Stored() {
    return OwnCards::Read(Game::Beach, "truth", Language::en).texts;
  }
  house::MyCardsScreen* screen_ = nullptr;
};

// A change that can not be saved (here a full disk) is not made: the screen
// says so and goes on showing the stored value, which a restart reads too.
TEST_F(HouseScreens, ASettingThatCanNotBeSavedSaysSoAndStaysAsStored) {
  Open("HouseSettingsScene");
  Frames(1);
  ASSERT_TRUE(TapNode("timerHen"));  // 30 s, saved
  Frames(1);
  EXPECT_EQ(Label("settingsMessage"), "");
  // The assertion is about the tap, whose result WithFullDisk hands back. The save fails inside
  // that tap and shows only in the message.
  ASSERT_TRUE(testsupport::WithFullDisk(16, [&] { return TapNode("timerHen"); }));
  Frames(1);
  EXPECT_EQ(Label("settingsMessage"), "Could not save: nothing was changed.");
  EXPECT_EQ(Label("timerHen"), "30 s") << "the stored value";
  // Checked before and after Reload: first the value in use, then the one read back from storage.
  // Both must still be 30.
  EXPECT_EQ(HouseSettings::TimerSeconds(Game::Hen), 30);
  engine::Settings::Reload();
  EXPECT_EQ(HouseSettings::TimerSeconds(Game::Hen), 30);
  ASSERT_TRUE(TapNode("timerHen"));  // the disk has room again
  Frames(1);
  // A save that works clears the old message. The timer now shows 60 s, the step right after 30,
  // so the failed tap did not count as a step.
  EXPECT_EQ(Label("settingsMessage"), "");
  EXPECT_EQ(Label("timerHen"), "60 s");
}

TEST_F(MyCards, AddEditAndDeleteThroughTheEditor) {
  EXPECT_EQ(Label("gameButton"), "BEACH");
  EXPECT_EQ(Label("kindButton"), "TRUTH");
  EXPECT_EQ(Label("countLabel"), "Cards: 0");
  EXPECT_TRUE(engine_->Live()->FindOnScreen("emptyLabel"));
  Add("What was your best holiday?");
  // The outer spaces go and the double space becomes one before the card is stored.
  Add("  Who here  would survive on a desert island?  ");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"What was your best holiday?",
                                                "Who here would survive on a desert island?"}));
  EXPECT_EQ(Label("countLabel"), "Cards: 2");
  EXPECT_FALSE(engine_->Live()->FindOnScreen("editorDialog"));

  ASSERT_TRUE(TapNode("editButton"));  // the first row
  // Moves to the end of the old text, so that the addition lands behind it.
  engine::TextInput::FeedKey(engine::EditKey::End);
  Type(" And why?");
  ASSERT_TRUE(TapNode("saveButton"));
  EXPECT_EQ(Stored().front(), "What was your best holiday? And why?");

  ASSERT_TRUE(TapNode("deleteButton"));
  Frames(1);
  EXPECT_EQ(Stored().size(), 2u) << "one tap only asks";
  // Looked up from cardRow1, so the label read is the one in the row that was tapped.
  auto* sure = engine_->Live()->FindNode("cardRow1")->FindChild("deleteButton/deleteButtonLabel");
  EXPECT_EQ(sure->Get<engine::TextLabel>()->Committed(), "SURE?");
  ASSERT_TRUE(TapNode("deleteButton"));
  EXPECT_EQ(Stored(), std::vector<std::string>{"Who here would survive on a desert island?"});
}

TEST_F(MyCards, TheEditorKeepsOutWhatACardCanNotHold) {
  auto message = [this] { return Label("editorMessage"); };
  Add("Sing a song.");
  Add("");
  EXPECT_EQ(message(), "A card needs some text.");
  ASSERT_TRUE(TapNode("cancelButton"));
  // Differs from the stored card only in case and end mark, and still counts as the same card.
  Add("SING A SONG!");
  EXPECT_EQ(message(), "This card is already in the list.");
  ASSERT_TRUE(TapNode("cancelButton"));
  Add(std::string(105, 'W'));  // within the count, but it runs out of the card
  EXPECT_EQ(message(), "Too long for the card.");
  EXPECT_EQ(Label("editorCounter"), "105 / 110");
  ASSERT_TRUE(TapNode("cancelButton"));
  EXPECT_EQ(Stored(), std::vector<std::string>{"Sing a song."});
  // Past the limit nothing is cut where the typing stops: the whole text is
  // there, the counter and the message say it is too long, and it saves once
  // it fits again.
  ASSERT_TRUE(TapNode("addButton"));
  // 84 + 36 = 120 characters, ten over the limit of 110.
  const std::string words =
      "Tell the group about the strangest holiday souvenir you ever brought home, where it "
      "stands now and why you still keep it";
  Type(words);
  Frames(1);
  EXPECT_EQ(Label("editorCounter"), std::to_string(words.size()) + " / 110");
  EXPECT_EQ(message(), "Too long for the card.");
  // A refused save leaves the text in the editor, which the backspaces below rely on.
  ASSERT_TRUE(TapNode("saveButton"));
  EXPECT_EQ(message(), "Too long for the card.");
  // 120 - 100 = 20 backspaces leave 100 characters. The message must clear while typing, before
  // any save.
  for (size_t i = 0; i < words.size() - 100; ++i) {
    engine::TextInput::FeedKey(engine::EditKey::Backspace);
    Frames(1);
  }
  EXPECT_EQ(message(), "") << "it fits again";
  ASSERT_TRUE(TapNode("saveButton"));
  EXPECT_EQ(Stored().size(), 2u);
}

// Characters the game can not show are left out as they are typed, and the
// editor says so rather than dropping them without a word.
TEST_F(MyCards, TheEditorSaysWhenItLeavesOutCharacters) {
  ASSERT_TRUE(TapNode("addButton"));
  // Without the two emoji, two spaces are left side by side; saving makes them one, hence "Party
  // time" below.
  Type("Party \U0001F600\U0001F389 time");
  Frames(1);
  EXPECT_EQ(Label("editorMessage"), "Characters the game cannot show were left out.");
  ASSERT_TRUE(TapNode("saveButton"));
  EXPECT_EQ(Stored(), std::vector<std::string>{"Party time"});
}

TEST_F(MyCards, AFullDiskWhileSavingKeepsTheOldFile) {
  Add("The old card.");
  ASSERT_TRUE(TapNode("addButton"));
  // 40 + 1 + 40 = 81 characters, a text the editor accepts, so that only the disk can stop the
  // save.
  Type(std::string(40, 'a') + " " + std::string(40, 'b'));
  ASSERT_TRUE(testsupport::WithFullDisk(32, [&] { return TapNode("saveButton"); }));
  EXPECT_EQ(Label("editorMessage"), "Could not save: nothing was changed.");
  EXPECT_TRUE(engine_->Live()->FindOnScreen("editorDialog")) << "the text is still there to save";
  EXPECT_EQ(Stored(), std::vector<std::string>{"The old card."});
  EXPECT_EQ(Label("countLabel"), "Cards: 1");
}

TEST_F(MyCards, GamesKindsAndLanguagesHaveTheirOwnLists) {
  Add("A Beach truth.");
  ASSERT_TRUE(TapNode("kindButton"));
  ASSERT_TRUE(TapNode("listLanguageButton"));
  Frames(1);
  EXPECT_EQ(Label("kindButton"), "DARE");
  // Only the list's language changed: the kind button still reads DARE, in English.
  EXPECT_EQ(Label("listLanguageButton"), "NEDERLANDS");
  Add("Een durfopdracht.");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(TapNode("gameButton"));  // Hen, then Party
  Frames(1);
  EXPECT_EQ(Label("gameButton"), "PARTY");
  // The kind was on dare before the game changed, so changing games has gone back to the first
  // list.
  EXPECT_EQ(Label("kindButton"), "MYSTERY") << "Party's truth list holds its Mystery cards";
  // Read directly, since Stored() covers only the English truths.
  EXPECT_EQ(OwnCards::Read(Game::Beach, "dare", Language::nl).texts,
            std::vector<std::string>{"Een durfopdracht."});
  EXPECT_EQ(Stored(), std::vector<std::string>{"A Beach truth."});
}

TEST_F(MyCards, SixCardsMakeTwoPages) {
  for (int i = 1; i <= 6; ++i) Add("Card number " + std::to_string(i) + ".");
  Frames(1);
  // Five cards fill a page, so the sixth opens page 2 and the screen moves there.
  EXPECT_EQ(Label("pageLabel"), "2 / 2") << "a new card shows on its page";
  EXPECT_FALSE(engine_->Live()->FindOnScreen("nextButton"));
  ASSERT_TRUE(TapNode("prevButton"));
  Frames(1);
  EXPECT_EQ(Label("pageLabel"), "1 / 2");
  EXPECT_TRUE(engine_->Live()->FindOnScreen("cardRow5"));
}

TEST_F(MyCards, TheShareDialogExportsAndImportsAndRefusesWhatIsNoDeck) {
  Add("Shared truth.");
  auto folder = testsupport::FreshTempDir("share");
  ASSERT_TRUE(TapNode("shareButton"));
  // Empties the field first, so the typed path is not mixed with one already there.
  ASSERT_TRUE(TapNode("clearPathButton"));
  Type((folder / "deck.json").string());
  ASSERT_TRUE(TapNode("exportButton"));
  EXPECT_EQ(Label("shareMessage"), "Cards exported: 1.");
  // The file exists and can be read, so the import is refused for what it holds and not because it
  // is missing.
  ASSERT_TRUE(engine::Storage::WriteFileAtomic(folder / "notes.txt", "shopping list"));
  ASSERT_TRUE(TapNode("clearPathButton"));
  Type((folder / "notes.txt").string());
  ASSERT_TRUE(TapNode("importButton"));
  EXPECT_EQ(Label("shareMessage"), "That file is not a deck of cards: nothing was changed.");
  EXPECT_EQ(Stored(), std::vector<std::string>{"Shared truth."});
  ASSERT_TRUE(TapNode("closeShareButton"));
  EXPECT_FALSE(engine_->Live()->FindOnScreen("shareDialog"));
}

}  // namespace
