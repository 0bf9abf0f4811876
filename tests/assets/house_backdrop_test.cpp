// The house rules' texts are readable against what lies behind them, as the
// other screens' are (text_backdrop_test.cpp has the rule and the method:
// each text's rectangle read just before it is drawn, the worst pixel
// counts): the settings and My cards screens with their dialogs, the names
// dialog and the name tags, the timer's ring and the notice. The high-contrast
// text sides of the easy-to-read mode hold 7:1, with the longest texts of
// every list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/scenes.h"
#include "content/language_manager.h"
#include "core/player_manager.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/storage.h"
#include "engine/text_input.h"
#include "games/beach/beach_game_scene_script.h"
#include "games/festival/festival_game_scene_script.h"
#include "games/hen/hen_game_scene_script.h"
#include "house/house.h"
#include "house/house_settings.h"
#include "house/own_cards.h"
#include "shell/disclaimer.h"
#include "support/engine_fixture.h"

namespace {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1, as the WCAG contrast formula
// needs. Channels up to 10 take the straight branch (10 / 255 = 0.0392), from 11 on the power
// curve.
double Linear(double c) {
  c /= 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(int r, int g, int b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}
// The order of the arguments does not matter. Equal luminances give 1, black and white give 1.05 /
// 0.05 = 21; the 0.05 also keeps the divisor above zero.
double Contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One text as drawn in one view. worst starts above the highest possible ratio of 21, so the first
// pixel read replaces it, and behind keeps the colour of the pixel that gave the lowest ratio.
struct Reading {
  std::string view, node, text;
  double worst = 99.0;
  uint32_t behind = 0;
};

// Show opens a screen in a new engine, Look names a view and draws it, and the hook set in the
// constructor adds a Reading for each text on the surface. Readings pile up over the whole test
// and are judged at its end by Below and Count, so the view names have to tell languages and steps
// apart.
class HouseBackdropTest : public testsupport::EngineTest {
 protected:
  HouseBackdropTest() {
    RegisterBehaviours();
    house::InstallHouseRules();
    engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
    engine::Settings::Set(Disclaimer::kSetting, "true");
    offscreen_.Draws().beforeText = [this](const engine::Node& n, const SDL_Rect& r, SDL_Color c) {
      SDL_Surface* s = offscreen_.Surface();
      // The text's rectangle is cut to the surface: x -10 with width 50 reads columns 0 to 39. A
      // text wholly outside leaves no reading, so Count does not see it either.
      int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
      int x1 = std::min(r.x + r.w, s->w), y1 = std::min(r.y + r.h, s->h);
      if (x0 >= x1 || y0 >= y1) return;
      Reading reading{view_, n.name, n.Get<engine::TextLabel>()->Committed()};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          uint32_t p = offscreen_.PixelAt(x, y);
          // The pixel is taken apart as red, green and blue from the high byte down, and compared
          // with the text's own colour.
          double k = Contrast(Luminance(c.r, c.g, c.b),
                              Luminance(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)));
          if (k < reading.worst) reading.worst = k, reading.behind = p;
        }
      readings_.push_back(reading);
    };
  }
  ~HouseBackdropTest() override {
    // The screens go before the language changes under them. The language manager outlives the
    // test, so English is put back for the next one.
    engine_.reset();
    if (LanguageManager::GetInstance().GetActiveLanguage() != Language::en)
      LanguageManager::GetInstance().switchLanguage(Language::en);
  }
  engine::Screen& Show(const std::string& scene) {
    // Without the reset the new engine would be built while the old one still exists. Each call
    // gives a screen that starts afresh, so settings and card files must be in place before it.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    RegisterScenes(*engine_, false);
    return Open(scene);
  }
  void Look(const std::string& view) {
    // The hook copies view_ during the draw, so the name has to be set first.
    view_ = view;
    offscreen_.Draw(engine_->Live());
  }
  void Type(const std::string& s) {
    engine::TextInput::FeedText(s);
    Frames(1);
  }
  // The readings of views starting with prefix below min, one line each.
  std::string Below(double min, const std::string& prefix = "",
                    const std::vector<std::string>& nodes = {}) const {
    std::ostringstream out;
    for (auto& r : readings_) {
      // True only when the name begins with prefix; an empty prefix takes every view, and an empty
      // nodes list every node. An empty result means that no reading fell short, which is also the
      // case when nothing was read, hence the Count checks in the tests.
      if (r.view.rfind(prefix, 0) != 0) continue;
      if (!nodes.empty() && std::find(nodes.begin(), nodes.end(), r.node) == nodes.end()) continue;
      if (r.worst < min)
        out << r.view << ": " << r.node << " \"" << r.text << "\" " << std::fixed
            << std::setprecision(2) << r.worst << ":1 over #" << std::hex << r.behind << std::dec
            << "\n";
    }
    return out.str();
  }
  // Counts drawn texts rather than nodes: the same label seen in two views counts twice. The
  // prefix "settings" would also take in "settings switched".
  size_t Count(const std::string& prefix, const std::string& node) const {
    return size_t(std::count_if(readings_.begin(), readings_.end(), [&](auto& r) {
      return r.view.rfind(prefix, 0) == 0 && r.node == node;
    }));
  }
  void SetLanguage(Language l) {
    if (LanguageManager::GetInstance().GetActiveLanguage() != l)
      LanguageManager::GetInstance().switchLanguage(l);
  }

  engine::OffscreenRenderer offscreen_;
  std::string view_;
  std::vector<Reading> readings_;
};

const char* Tag(Language l) {
  return l == Language::en ? "en" : "nl";
}

TEST_F(HouseBackdropTest, SettingsAndMyCardsWithTheirDialogs) {
  ASSERT_TRUE(offscreen_.Ok());
  const std::string longest =
      "Whoever has the loudest laugh starts a story; the others add one word each until it ends.";
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    const std::string l = std::string(" (") + Tag(lang) + ")";
    Show("HouseSettingsScene");
    Frames(2);
    Look("settings" + l);
    for (const char* b : {"cardsHen", "cardsHen", "timerParty", "namesButton", "easyReadButton"})
      ASSERT_TRUE(TapNode(b)) << b;
    Frames(1);
    Look("settings switched" + l);
    // House settings are kept outside the engine and outlast Show, so the card sources and the
    // easy-to-read mode are set back before the next screen and the next language.
    for (Game g : house::kGames) house::HouseSettings::SetCards(g, house::CardSource::BuiltIn);
    house::HouseSettings::SetEasyRead(false);

    PlayerManager::GetInstance().lastGame = 3;  // Hen
    Show("MyCardsScene");
    Frames(2);
    Look("my cards empty" + l);
    // Written straight to storage; the second Show then opens the screen with three cards in it.
    ASSERT_TRUE(house::OwnCards::Write(Game::Hen, "truth", lang,
                                       {"Who would win a dance-off here?", longest, "A third."}));
    Show("MyCardsScene");
    Frames(2);
    ASSERT_TRUE(TapNode("deleteButton"));
    Frames(1);
    Look("my cards list" + l);
    ASSERT_TRUE(TapNode("addButton"));
    Type(longest);
    ASSERT_TRUE(TapNode("saveButton"));  // a repeat: the editor says so
    Frames(1);
    Look("my cards editor" + l);
    ASSERT_TRUE(TapNode("cancelButton"));
    ASSERT_TRUE(TapNode("shareButton"));
    ASSERT_TRUE(TapNode("importButton"));  // no deck there: a message
    Frames(1);
    Look("my cards share" + l);
    // Clears the cards and the exported deck, so that the next language again starts from the
    // empty list.
    std::filesystem::remove_all(house::OwnCards::Folder());
  }
  // 4.5:1 is the WCAG AA minimum for text of normal size. The counts below show that the views
  // really held the texts they are meant to cover.
  EXPECT_EQ(Below(4.5), "");
  for (const char* node :
       {"title", "cardsHeader", "timerNote", "gameNameHen", "cardsHenLabel", "easyReadNote"})
    EXPECT_GT(Count("settings switched", node), 0u) << node;
  for (const char* node : {"emptyLabel", "countLabel", "gameButtonLabel"})
    EXPECT_GT(Count("my cards empty", node), 0u) << node;
  // Three cards in each of two languages.
  EXPECT_EQ(Count("my cards list", "text"), 6u);
  for (const char* node : {"editorField", "editorMessage", "editorCounter", "editorWord"})
    EXPECT_GT(Count("my cards editor", node), 0u) << node;
  for (const char* node : {"pathField", "shareMessage", "exportButtonLabel"})
    EXPECT_GT(Count("my cards share", node), 0u) << node;
}

TEST_F(HouseBackdropTest, NamesDialogTagsRingAndNotice) {
  ASSERT_TRUE(offscreen_.Ok());
  const char* kCast[] = {"Pirate", "Unicorn",   "Rocker", "Diva",
                         "Wizard", "Astronaut", "Cowboy", "Mermaid"};
  // Set before the first Show and left alone, so both languages run with named players, a 30
  // second timer and own cards as the source.
  house::HouseSettings::SetNamePlayers(true);
  house::HouseSettings::SetTimerSeconds(Game::Festival, 30);
  house::HouseSettings::SetCards(Game::Festival, house::CardSource::Own);
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    const std::string l = std::string(" (") + Tag(lang) + ")";
    Show("FestivalGameScreen");
    RunSeconds(0.5);
    ASSERT_TRUE(TapNode("jokersButton"));
    RunSeconds(0.3);
    // Seven taps here and then eight characters, one for each entry of kCast; the checks at the
    // end look for the tags numbered 8.
    for (int i = 1; i < 8; ++i) ASSERT_TRUE(TapNode("MoreButton"));
    ASSERT_TRUE(TapNode("NumberOfPlayersDoneButton"));
    RunSeconds(0.3);
    for (const char* c : kCast) ASSERT_TRUE(TapNode(c)) << c;
    Frames(2);
    // A long unbroken name makes the field and the tags cover as much of the background as a name
    // is likely to.
    Type("Wolfeschlegelsteinhausenbergerdorff");
    Look("names" + l);
    ASSERT_TRUE(TapNode("playButton"));
    RunSeconds(1.5);
    Look("tags" + l);
    auto* game = engine_->Live()->FindBehaviour<FestivalGameSceneScript>();
    // The dialog is switched on by hand instead of playing on until somebody loses, and off again
    // so that it does not cover the next view.
    game->playerLoseDialog->SetActive(true);
    Frames(1);
    Look("losing player" + l);
    game->playerLoseDialog->SetActive(false);
    game->ShowDare(0);  // a Mission: no own cards, so the notice too
    RunSeconds(2.0);
    Look("ring and notice" + l);
    // With the two seconds above, 32 have passed since the card was asked for, more than the
    // timer's 30.
    RunSeconds(30.0);
    Look("ring at zero" + l);
  }
  EXPECT_EQ(Below(4.5), "");
  EXPECT_GT(Count("names", "name1"), 0u);
  EXPECT_GT(Count("names", "namesTitle"), 0u);
  // The full view name with its language limits the count to one draw, so exactly one reading is
  // expected.
  EXPECT_EQ(Count("tags (en)", "nameTag8"), 1u);
  EXPECT_EQ(Count("losing player (en)", "buttonTag8"), 1u);
  EXPECT_EQ(Count("ring and notice (en)", "seconds"), 1u);
  EXPECT_EQ(Count("ring and notice (en)", "noticeText"), 1u);
}

// Easy to read: every text on a high-contrast text side at 7:1, with the
// longest text of each list, in Beach and Festival (Mystery, Mission).
TEST_F(HouseBackdropTest, HighContrastSidesHoldSevenToOne) {
  ASSERT_TRUE(offscreen_.Ok());
  house::HouseSettings::SetEasyRead(true);
  house::HouseSettings::SetTimerSeconds(Game::Beach, 60);
  // Reads the list of the active language, so it must be called after SetLanguage. Null entries
  // are skipped, the first of equally long texts wins, and length is counted in characters: an
  // accented letter of two bytes counts once.
  auto longest = [](const char* key) {
    std::string best;
    for (auto& e : LanguageManager::GetInstance().List(key))
      if (e && engine::Utf8Length(*e) > engine::Utf8Length(best)) best = *e;
    return best;
  };
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    const std::string l = std::string(" (") + Tag(lang) + ")";
    Show("BeachGameScreen");
    RunSeconds(2.0);
    auto* beach = engine_->Live()->FindBehaviour<BeachGameSceneScript>();
    // Built anew for each language, since Show replaces the engine and beach with it. The lambdas
    // hold beach by reference and are used only within this round.
    struct Step {
      const char* key;
      std::function<void()> show, hide;
    } steps[] = {
        {"truth", [&] { beach->ShowTruth(0); }, [&] { beach->HideTruth(); }},
        {"dare", [&] { beach->ShowDare(0); }, [&] { beach->HideDare(); }},
        {"go", [&] { beach->ShowGo(0); }, [&] { beach->HideGo(); }},
        {"battle", [&] { beach->ShowBattle(0); }, [&] { beach->HideBattle(); }},
    };
    for (auto& s : steps) {
      const std::string text = longest(s.key);
      s.show();
      RunSeconds(2.0);
      // The card is opened with its first text and given two seconds to settle; only then does the
      // longest text take its place, so that the reading covers the largest area.
      beach->cardText->SetAndCommit(text);
      Look(std::string("easy beach ") + s.key + l);
      s.hide();
      // Lets the card finish closing before the next kind is shown.
      RunSeconds(2.0);
    }
    Show("FestivalGameScreen");
    RunSeconds(0.5);
    ASSERT_TRUE(TapNode("shotsButton"));
    RunSeconds(1.5);
    auto* festival = engine_->Live()->FindBehaviour<FestivalGameSceneScript>();
    // The first round shows a truth and the second a dare, each closed by the same
    // HideCurrentCard.
    for (int i = 0; i < 2; ++i) {
      const char* key = i == 0 ? "truth" : "dare";
      const std::string text = longest(key);
      i == 0 ? festival->ShowTruth(0) : festival->ShowDare(0);
      RunSeconds(2.0);
      festival->cardText->SetAndCommit(text);
      Look(std::string("easy festival ") + key + l);
      festival->HideCurrentCard();
      RunSeconds(2.0);
    }
  }
  // Card texts and kind words must reach 7:1, the WCAG AAA level; the next line holds everything
  // else in these views, such as the timer's digits, to 4.5:1.
  EXPECT_EQ(Below(7.0, "easy", {"cardText", "kindWord"}), "");
  EXPECT_EQ(Below(4.5, "easy"), "");
  // Four kinds of card in two languages make 8; the two Festival kinds below make 4.
  EXPECT_EQ(Count("easy beach", "cardText"), 8u);
  EXPECT_EQ(Count("easy festival", "kindWord"), 4u);
  EXPECT_EQ(Count("easy beach dare", "seconds"), 2u) << "the timer's digits too";
}

}  // namespace
