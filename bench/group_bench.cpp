// The group games with eight players: one headless frame while the die rolls
// and a card flies, the player rows and the highlight on the screen.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "app/scenes.h"
#include "core/player_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "games/festival/festival_game_scene_script.h"
#include "games/party/party_game_scene_script.h"

namespace {

template <typename Game>
struct GroupScreen {
  GroupScreen(const char* scene, const char* layout) {
    engine::Log::SetEchoToStdout(false);
    engine::Storage::SetResourcesDir(PG_DEFAULT_RESOURCES);
    engine::Random::Seed(1);
    RegisterBehaviours();
    engine.RegisterLayoutScene(scene, layout);
    ok = engine.LoadSceneNow(scene);
    if (!ok) return;
    game = engine.Live()->template FindBehaviour<Game>();
    Frames(30);
    // Jokers, eight players, every character picked.
    Tap("jokersButton");  // (Party has no mode choice)
    Frames(18);           // a dialog that opens as another closes waits a quarter second
    for (int i = 1; i < 8; ++i) Tap("MoreButton");
    Tap("NumberOfPlayersDoneButton");
    Frames(18);
    for (const char* c :
         {"Pirate", "Unicorn", "Rocker", "Diva", "Wizard", "Astronaut", "Cowboy", "Mermaid"})
      Tap(c);
    Frames(90);
    ok = PlayerManager::GetInstance().GetPlayer(8) != nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
  }
  void Tap(const char* name) {
    engine::Node* n = engine.Live()->FindOnScreen(name);
    if (!n) return;
    glm::vec2 at = engine::Input::ToTopLeft(engine.Live()->ScreenPointOf(*n));
    engine::Input::FeedPointerDown(at);
    Frames(1);
    engine::Input::FeedPointerUp(at);
    Frames(1);
  }
  // The die thrown and a Mission card flying in at the same time.
  void RollWithACardFlying() {
    game->SetGameState(decltype(game->gameState())::Idle);
    game->swipeControl->isDiceThrowable = true;
    engine::Input::FeedPointerDown({700, 800});
    engine.RunFrame(1.0 / 60.0);
    engine::Input::FeedPointerUp({1200, 300});
    engine.RunFrame(1.0 / 60.0);
    if constexpr (std::is_same_v<Game, PartyGameSceneScript>)
      game->ShowMission(0.0f);
    else
      game->ShowDare(0.0f);
  }
  engine::Engine engine;
  Game* game = nullptr;
  bool ok = false;
};

template <typename Game>
void EightPlayersFrame(benchmark::State& state, const char* scene, const char* layout) {
  GroupScreen<Game> s(scene, layout);
  if (!s.ok) {
    state.SkipWithError("the screen did not load or the players were not set");
    return;
  }
  int frames = 0;
  s.RollWithACardFlying();
  for (auto _ : state) {
    if (++frames % 60 == 0) s.RollWithACardFlying();  // keep the die rolling and a card moving
    s.engine.RunFrame(1.0 / 60.0);
  }
}

void BM_FestivalEightPlayersFrameRollingWithACardFlying(benchmark::State& state) {
  EightPlayersFrame<FestivalGameSceneScript>(state, "FestivalGameScreen", "layouts/festival.json");
}
BENCHMARK(BM_FestivalEightPlayersFrameRollingWithACardFlying)->Unit(benchmark::kMicrosecond);

void BM_PartyEightPlayersFrameRollingWithACardFlying(benchmark::State& state) {
  EightPlayersFrame<PartyGameSceneScript>(state, "PartyGameScreen", "layouts/party.json");
}
BENCHMARK(BM_PartyEightPlayersFrameRollingWithACardFlying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
