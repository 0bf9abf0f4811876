// Festival with eight players: one headless frame while the die rolls and a
// card flies, the player rows and the highlight on the screen.
#include <benchmark/benchmark.h>

#include "app/scenes.h"
#include "core/player_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "games/festival_game_scene_script.h"

namespace {

struct FestivalScreen {
  FestivalScreen() {
    engine::Log::SetEchoToStdout(false);
    engine::Storage::SetResourcesDir(PG_DEFAULT_RESOURCES);
    engine::Random::Seed(1);
    RegisterBehaviours();
    engine.RegisterLayoutScene("FestivalGameScreen", "layouts/festival.json");
    ok = engine.LoadSceneNow("FestivalGameScreen");
    if (!ok) return;
    game = engine.Live()->FindBehaviour<FestivalGameSceneScript>();
    Frames(30);
    // Jokers, eight players, every character picked.
    Tap("jokersButton");
    for (int i = 1; i < 8; ++i) Tap("MoreButton");
    Tap("NumberOfPlayersDoneButton");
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
    game->gameState = FestivalGameState::Idle;
    game->swipeControl->isDiceThrowable = true;
    engine::Input::FeedPointerDown({700, 800});
    engine.RunFrame(1.0 / 60.0);
    engine::Input::FeedPointerUp({1200, 300});
    engine.RunFrame(1.0 / 60.0);
    game->ShowDare(0.0f);
  }
  engine::Engine engine;
  FestivalGameSceneScript* game = nullptr;
  bool ok = false;
};

void BM_FestivalEightPlayersFrameRollingWithACardFlying(benchmark::State& state) {
  FestivalScreen s;
  if (!s.ok) {
    state.SkipWithError("the Festival screen did not load or the players were not set");
    return;
  }
  int frames = 0;
  s.RollWithACardFlying();
  for (auto _ : state) {
    if (++frames % 60 == 0) s.RollWithACardFlying();  // keep the die rolling and a card moving
    s.engine.RunFrame(1.0 / 60.0);
  }
}
BENCHMARK(BM_FestivalEightPlayersFrameRollingWithACardFlying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
