#include "beach_fixture.h"

#include "dice_helpers.h"

#include "app/scenes.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace gamestest {

void BeachTest::SetUp() {
  RegisterBehaviours();
  engine_->RegisterLayoutScene("BeachGameScreen", "layouts/beach.json");
  engine::Random::Seed(3);
  auto& screen = Open("BeachGameScreen");
  game_ = screen.FindBehaviour<BeachGameSceneScript>();
  ASSERT_NE(game_, nullptr) << (log_.Lines().empty() ? "" : log_.Lines().back());
  dice_ = game_->swipeControl;
  ASSERT_NE(dice_, nullptr);
  RunSeconds(2.0);  // the die lands; the start-up release has come
  // As during a turn: the die is locked while a card is on the screen (tests
  // that throw release it).
  dice_->isDiceThrowable = false;
  if (auto* r = engine::Audio::Recorder()) r->Clear();
}

double BeachTest::Until(GameState s, double limit) {
  double start = engine::Time::Now();
  while (game_->gameState() != s) {
    if (engine::Time::Now() - start > limit) return -1.0;
    Frames(1);
  }
  return engine::Time::Now() - start;
}

std::vector<std::string> BeachTest::Sounds() const {
  auto* r = engine::Audio::Recorder();
  return r ? r->Started() : std::vector<std::string>{};
}

void BeachTest::StopDieOn(int face) {
  game_->SetGameState(GameState::DiceRolling);
  LayDieOn(*dice_, face);
  Frames(2);
}

void BeachTest::ThrowAndWaitForCard() {
  dice_->isDiceThrowable = true;
  TapScreen();
  ASSERT_EQ(game_->gameState(), GameState::DiceRolling);
  while (game_->gameState() == GameState::DiceRolling) Frames(1);
}

}  // namespace gamestest
