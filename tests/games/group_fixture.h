#pragma once
#include <type_traits>
// The Hen and Festival screens as shipped, on a test clock, with the steps a
// group goes through: the mode, the number of players, the characters.
#include <string>
#include <vector>

#include "app/scenes.h"
#include "core/player_manager.h"
#include "dice_helpers.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/random.h"
#include "games/festival/festival_game_scene_script.h"
#include "games/hen/hen_game_scene_script.h"
#include "games/party/party_game_scene_script.h"
#include "support/engine_fixture.h"

namespace gamestest {

template <typename Game>
struct GroupScreen;
template <>
struct GroupScreen<HenGameSceneScript> {
  static constexpr const char* kScene = "HenGameScreen";
  static constexpr const char* kLayout = "layouts/hen.json";
};
template <>
struct GroupScreen<FestivalGameSceneScript> {
  static constexpr const char* kScene = "FestivalGameScreen";
  static constexpr const char* kLayout = "layouts/festival.json";
};
template <>
struct GroupScreen<PartyGameSceneScript> {
  static constexpr const char* kScene = "PartyGameScreen";
  static constexpr const char* kLayout = "layouts/party.json";
};

template <typename Game>
class GroupTest : public testsupport::EngineTest {
 protected:
  using State = decltype(std::declval<Game>().gameState());

  void SetUp() override {
    RegisterBehaviours();
    engine_->RegisterLayoutScene(GroupScreen<Game>::kScene, GroupScreen<Game>::kLayout);
    engine::Random::Seed(5);
    Reopen();
  }
  void Reopen() {
    engine::Input::Reset();
    auto& screen = Open(GroupScreen<Game>::kScene);
    game_ = screen.template FindBehaviour<Game>();
    ASSERT_NE(game_, nullptr) << (log_.Lines().empty() ? "" : log_.Lines().back());
    dice_ = game_->swipeControl;
    RunSeconds(1.5);  // the die lands
    if (auto* r = engine::Audio::Recorder()) r->Clear();
  }

  // Party plays with jokers only, and calls its Truth and Dare Mystery and Mission.
  static constexpr bool kJokersOnly = std::is_same_v<Game, PartyGameSceneScript>;
  static Card TruthKind() { return kJokersOnly ? Card::Mystery : Card::Truth; }
  static Card DareKind() { return kJokersOnly ? Card::Mission : Card::Dare; }
  // Festival's Double card shows its Mystery and Mission choices.
  static std::string DoublePictures() {
    return std::is_same_v<Game, FestivalGameSceneScript> ? "MysteryMissionCard" : "SnitchPimpCard";
  }

  State S() const { return game_->gameState(); }
  // The state a kind is in while on display, coming in or leaving.
  State Shown(Card c) const { return State(game_->StateOf(c, CardPhase::OnDisplay)); }
  State Leaving(Card c) const { return State(game_->StateOf(c, CardPhase::Out)); }
  double Until(State s, double limit = 10.0) {
    double start = engine::Time::Now();
    while (game_->gameState() != s) {
      if (engine::Time::Now() - start > limit) return -1.0;
      Frames(1);
    }
    return engine::Time::Now() - start;
  }
  engine::Node* OnScreen(const std::string& name) { return engine_->Live()->FindOnScreen(name); }
  void TapTable() { Tap(300, 540); }
  std::vector<std::string> Sounds() const {
    auto* r = engine::Audio::Recorder();
    return r ? r->Started() : std::vector<std::string>{};
  }

  void PlayShots() {
    ASSERT_TRUE(TapNode("shotsButton"));
    RunSeconds(1.1);
  }
  // Jokers, n players, the characters picked in this order.
  void PlayJokers(int n, std::vector<std::string> picks = {}) {
    static const char* kAll[] = {"Pirate",    "Unicorn", "Rocker",  "Diva",  "Wizard",
                                 "Astronaut", "Cowboy",  "Mermaid", "Robot", "Vampire"};
    if (picks.empty()) picks.assign(kAll, kAll + n);
    if (OnScreen("jokersButton")) {
      ASSERT_TRUE(TapNode("jokersButton"));
      RunSeconds(0.3);
    }
    for (int i = 1; i < n; ++i) ASSERT_TRUE(TapNode("MoreButton"));
    ASSERT_TRUE(TapNode("NumberOfPlayersDoneButton"));
    RunSeconds(0.3);
    for (auto& p : picks) ASSERT_TRUE(TapNode(p)) << p;
    Frames(1);
    ASSERT_EQ(S(), State::Idle);
    RunSeconds(1.1);
  }
  // Brings the die to rest with that face up; the rest is reported next frame.
  void StopDieOn(int face) {
    game_->SetGameState(State::DiceRolling);
    LayDieOn(*dice_, face);
    Frames(2);
  }
  // The face that brings a kind in this game.
  int FaceOf(Card c) const {
    for (int f = 1; f <= 6; ++f)
      if (game_->Faces()[size_t(f - 1)] == c) return f;
    return 0;
  }
  PlayerManager& Roster() const { return PlayerManager::GetInstance(); }

  Game* game_ = nullptr;
  DiceSwipeControl* dice_ = nullptr;
};

}  // namespace gamestest
