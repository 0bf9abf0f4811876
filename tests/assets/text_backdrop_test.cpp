// Every text the game draws is readable against what lies behind it, as a
// player sees it: each screen is drawn in its settled states (every game in
// the carousel, each card on Beach and on Classic's wheel, the dialogs), in English and Dutch, and
// just before a text is drawn the frame so far is read under the text's
// rectangle (the box SDL_ttf sets it in: its lines' full height and width).
//
// The rule: the WCAG contrast of the text colour against every pixel of that
// rectangle is 4.5:1 or more. The worst pixel, not the average, because a
// single piece of confetti or a ring of art behind one letter is exactly what
// makes a word hard to read; a text that needs art behind it gets a backing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "app/scenes.h"
#include "classic/wheel.h"
#include "content/language_manager.h"
#include "core/player_manager.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/storage.h"
#include "games/beach/beach_game_scene_script.h"
#include "games/festival/festival_game_scene_script.h"
#include "games/hen/hen_game_scene_script.h"
#include "games/party/party_game_scene_script.h"
#include "shell/disclaimer.h"
#include "shell/help_manager.h"
#include "shell/loading_manager.h"
#include "support/engine_fixture.h"

namespace {

constexpr double kMinContrast = 4.5;

double Linear(double c) {
  c /= 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(int r, int g, int b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}
double Contrast(double la, double lb) {
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading {
  std::string view, node, text;
  double worst = 99.0;
  int x = 0, y = 0;     // where the worst pixel is (top-left pixels)
  uint32_t behind = 0;  // its colour
};

class TextBackdropTest : public testsupport::EngineTest {
 protected:
  TextBackdropTest() {
    RegisterBehaviours();
    engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
    offscreen_.Draws().beforeText = [this](const engine::Node& n, const SDL_Rect& r, SDL_Color c) {
      Measure(n, r, c);
    };
  }
  ~TextBackdropTest() override {
    engine_.reset();
    engine::Settings::Remove(Disclaimer::kSetting);
    if (LanguageManager::GetInstance().GetActiveLanguage() != Language::en)
      LanguageManager::GetInstance().switchLanguage(Language::en);
  }

  // A shipped scene on a fresh engine.
  engine::Screen& Show(const std::string& scene) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    RegisterScenes(*engine_, /*testScreens=*/false);
    return Open(scene);
  }

  // Draws the live screen and reads every text on it as the view `name`.
  void Look(const std::string& name) {
    view_ = name;
    offscreen_.Draw(engine_->Live());
  }

  void Measure(const engine::Node& n, const SDL_Rect& r, SDL_Color c) {
    SDL_Surface* s = offscreen_.Surface();
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.w, s->w), y1 = std::min(r.y + r.h, s->h);
    if (x0 >= x1 || y0 >= y1) return;  // off the screen (a carousel neighbour)
    Reading reading{view_, n.name, n.Get<engine::TextLabel>()->Committed()};
    double a = c.a / 255.0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t p = offscreen_.PixelAt(x, y);
        int br = int(p >> 16 & 0xFF), bg = int(p >> 8 & 0xFF), bb = int(p & 0xFF);
        // A see-through text is its colour laid over the backdrop.
        auto over = [&](int t, int b) { return int(std::lround(a * t + (1 - a) * b)); };
        double k =
            Contrast(Luminance(over(c.r, br), over(c.g, bg), over(c.b, bb)), Luminance(br, bg, bb));
        if (k < reading.worst) {
          reading.worst = k;
          reading.x = x;
          reading.y = y;
          reading.behind = p;
        }
      }
    readings_.push_back(reading);
  }

  void SetLanguage(Language l) {
    if (LanguageManager::GetInstance().GetActiveLanguage() != l)
      LanguageManager::GetInstance().switchLanguage(l);
  }

  // The readings below the rule, one line each.
  std::string Failures() const {
    std::ostringstream out;
    for (auto& r : readings_)
      if (r.worst < kMinContrast)
        out << r.view << ": " << r.node << " \"" << r.text << "\" " << std::fixed
            << std::setprecision(2) << r.worst << ":1 at (" << r.x << ", " << r.y << ") over #"
            << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << r.behind
            << std::dec << std::setfill(' ') << "\n";
    return out.str();
  }
  std::set<std::string> Measured(const std::string& viewPrefix) const {
    std::set<std::string> names;
    for (auto& r : readings_)
      if (r.view.rfind(viewPrefix, 0) == 0) names.insert(r.node);
    return names;
  }

  engine::OffscreenRenderer offscreen_;
  std::string view_;
  std::vector<Reading> readings_;
};

const char* Tag(Language l) {
  return l == Language::en ? "en" : "nl";
}

TEST_F(TextBackdropTest, MenusPagesAndLoadingScreens) {
  ASSERT_TRUE(offscreen_.Ok());
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    std::string l = Tag(lang);
    engine::Settings::Remove(Disclaimer::kSetting);
    Show("MainMenuScene");
    Frames(2);
    Look("main menu, first launch (" + l + ")");
    engine::Settings::Set(Disclaimer::kSetting, "true");
    Show("MainMenuScene");
    Frames(2);
    Look("main menu (" + l + ")");
    for (int game = 0; game < 5; ++game) {
      PlayerManager::GetInstance().lastGame = game;
      Show("GamesMenuScene");
      RunSeconds(1.0);
      Look("carousel " + std::to_string(game) + " (" + l + ")");
    }
    for (const char* dialog : {"henDialog", "festivalDialog"}) {
      Show("GamesMenuScene");
      engine_->Live()->FindNode(dialog)->SetActive(true);
      Frames(1);
      Look(std::string("carousel ") + dialog + " (" + l + ")");
    }
    for (const char* page : {"SplashScene", "AboutUsScene", "DisclaimerScene", "HelpScene"}) {
      Show(page);
      Frames(2);
      Look(std::string(page) + " (" + l + ")");
    }
    // A loading screen hands over to its game after its first frame: read
    // it as it first appears.
    LoadingManager::levelToLoad = "MainMenuScene";
    for (const char* loading : {"LoadingScene", "ClassicLoadingScene", "BeachLoadingScene",
                                "HenLoadingScene", "PartyLoadingScene", "FestivalLoadingScene"}) {
      Show(loading);
      Look(std::string(loading) + " (" + l + ")");
    }
  }
  EXPECT_EQ(Failures(), "");
  // The views did draw what they are about.
  for (const char* label : {"classicObjectLabel", "festivalObjectLabel", "beachObjectLabel",
                            "henObjectLabel", "partyObjectLabel", "hint"})
    EXPECT_TRUE(Measured("carousel").count(label)) << label;
  EXPECT_TRUE(Measured("carousel henDialog").count("henShotsLabel"));
  EXPECT_TRUE(Measured("main menu, first launch").count("disclaimerLine"));
  EXPECT_TRUE(Measured("main menu (").count("languageName"));
  EXPECT_TRUE(Measured("DisclaimerScene").size() >= 2u);
  EXPECT_TRUE(Measured("FestivalLoadingScene").count("loadingLabel"));
}

TEST_F(TextBackdropTest, BeachHintAndEveryCard) {
  ASSERT_TRUE(offscreen_.Ok());
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    std::string l = Tag(lang);
    Show("BeachGameScreen");
    RunSeconds(2.0);
    Look("beach ready (" + l + ")");
    auto* game = engine_->Live()->FindBehaviour<BeachGameSceneScript>();
    ASSERT_NE(game, nullptr);
    struct Step {
      const char* name;
      std::function<void()> show, hide;
    } steps[] = {
        {"truth", [&] { game->ShowTruth(0); }, [&] { game->HideTruth(); }},
        {"dare", [&] { game->ShowDare(0); }, [&] { game->HideDare(); }},
        {"go", [&] { game->ShowGo(0); }, [&] { game->HideGo(); }},
        {"battle", [&] { game->ShowBattle(0); }, [&] { game->HideBattle(); }},
        {"shot", [&] { game->ShowShot(0); }, [&] { game->HideShot(); }},
        {"snitch", [&] { game->ShowSnitch(); }, [&] { game->HideSnitch(); }},
    };
    for (auto& s : steps) {
      s.show();
      RunSeconds(2.5);
      Look(std::string("beach ") + s.name + " (" + l + ")");
      s.hide();
      RunSeconds(2.0);
    }
  }
  EXPECT_EQ(Failures(), "");
  EXPECT_TRUE(Measured("beach ready").count("hint"));
  for (const char* kind : {"truth", "dare", "go", "battle"}) {
    EXPECT_TRUE(Measured(std::string("beach ") + kind).count("cardText")) << kind;
    EXPECT_TRUE(Measured(std::string("beach ") + kind).count("kindWord")) << kind;
  }
  EXPECT_TRUE(Measured("beach snitch").count("truthButtonLabel"));
}

// The group games: their set-up dialogs, the player rows, the hint, a card
// with pay-a-joker, the joker panels and the losing-player and losing-group
// dialogs, with every player there is room for.
TEST_F(TextBackdropTest, GroupGamesDialogsRowsAndPanels) {
  ASSERT_TRUE(offscreen_.Ok());
  const char* kCast[] = {"Pirate", "Unicorn",   "Rocker", "Diva",
                         "Wizard", "Astronaut", "Cowboy", "Mermaid"};
  struct Game {
    const char* scene;
    int players;
  } games[] = {{"HenGameScreen", 6}, {"FestivalGameScreen", 8}, {"PartyGameScreen", 8}};
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    for (auto& g : games) {
      const std::string view = std::string(g.scene) + " (" + Tag(lang) + ") ";
      Show(g.scene);
      RunSeconds(0.5);
      if (engine_->Live()->FindOnScreen("jokersButton")) {
        Look(view + "mode");
        EXPECT_TRUE(TapNode("jokersButton"));
        RunSeconds(0.3);
      }
      for (int i = 1; i < g.players; ++i) EXPECT_TRUE(TapNode("MoreButton"));
      Look(view + "players");
      EXPECT_TRUE(TapNode("NumberOfPlayersDoneButton"));
      RunSeconds(0.3);
      Look(view + "characters");
      for (int i = 0; i < g.players; ++i) EXPECT_TRUE(TapNode(kCast[i]));
      RunSeconds(1.5);
      Look(view + "ready");
      engine::Node* lose = engine_->Live()->FindNode("playerLoseDialog");
      engine::Node* group = engine_->Live()->FindNode("groupLoseDialog");
      std::function<void()> card, trouble, dbl;
      if (auto* hen = engine_->Live()->FindBehaviour<HenGameSceneScript>()) {
        card = [hen] { hen->ShowDare(0); };
        trouble = [hen] { hen->ShowTrouble(0); };
        dbl = [hen] { hen->ShowDouble(); };
      } else if (auto* fest = engine_->Live()->FindBehaviour<FestivalGameSceneScript>()) {
        card = [fest] { fest->ShowDare(0); };
        trouble = [fest] { fest->ShowTrouble(0); };
        dbl = [fest] { fest->ShowDouble(); };
      } else if (auto* party = engine_->Live()->FindBehaviour<PartyGameSceneScript>()) {
        card = [party] { party->ShowMission(0); };
        trouble = [party] { party->ShowTrouble(); };
        dbl = [party] { party->ShowDouble(); };
      }
      ASSERT_TRUE(card);
      card();
      RunSeconds(2.0);
      Look(view + "card");
      EXPECT_TRUE(TapNode("payAJokerButton"));
      RunSeconds(2.6);
      trouble();
      Look(view + "trouble");
      Tap(300, 540);
      RunSeconds(1.1);
      dbl();
      Look(view + "double");
      Tap(300, 540);
      RunSeconds(1.1);
      lose->SetActive(true);
      Look(view + "losing player");
      lose->SetActive(false);
      group->SetActive(true);
      Look(view + "losing group");
      group->SetActive(false);
    }
  }
  EXPECT_EQ(Failures(), "");
  for (const char* part : {"mode", "players", "characters", "ready", "card", "trouble", "double",
                           "losing player", "losing group"})
    EXPECT_FALSE(Measured(std::string("HenGameScreen (en) ") + part).empty()) << part;
  EXPECT_TRUE(Measured("FestivalGameScreen (nl) ready").count("jokers"));
  EXPECT_TRUE(Measured("PartyGameScreen (en) double").count("missionButtonLabel"));
}

TEST_F(TextBackdropTest, ClassicEveryCard) {
  ASSERT_TRUE(offscreen_.Ok());
  for (Language lang : {Language::en, Language::nl}) {
    SetLanguage(lang);
    std::string l = Tag(lang);
    Show("ClassicGameScreen");
    RunSeconds(0.5);
    Look("classic ready (" + l + ")");
    auto* wheel = engine_->Live()->FindBehaviour<Wheel>();
    ASSERT_NE(wheel, nullptr);
    struct Step {
      const char* name;
      std::function<void()> show, hide;
    } steps[] = {
        {"truth", [&] { wheel->ShowTruth(0); }, [&] { wheel->HideTruth(); }},
        {"dare", [&] { wheel->ShowDare(0); }, [&] { wheel->HideDare(); }},
        {"go", [&] { wheel->ShowGo(0); }, [&] { wheel->HideGo(); }},
        {"shot", [&] { wheel->ShowShot(0); }, [&] { wheel->HideShot(); }},
        {"snitch", [&] { wheel->ShowSnitch(); }, [&] { wheel->HideSnitch(); }},
    };
    for (auto& s : steps) {
      s.show();
      RunSeconds(2.5);
      Look(std::string("classic ") + s.name + " (" + l + ")");
      s.hide();
      RunSeconds(2.0);
    }
  }
  EXPECT_EQ(Failures(), "");
  for (const char* kind : {"truth", "dare", "go"}) {
    EXPECT_TRUE(Measured(std::string("classic ") + kind).count("cardText")) << kind;
    EXPECT_TRUE(Measured(std::string("classic ") + kind).count("kindWord")) << kind;
  }
  EXPECT_TRUE(Measured("classic snitch").count("truthButtonLabel"));
}

}  // namespace
