#include "classic/classic_game_scene_script.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "content/language_manager.h"
#include "core/constants.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "engine/random.h"

namespace {
// Ball pitch and size in the background's own units.
constexpr float kPitch = 65.0f;
constexpr float kBallScale = 320.0f;
constexpr float kRows = 12.0f;
// Ball numbers are drawn from 0 to this; a repeat of the ball before moves up
// one, so the last number appears only after the one before it.
constexpr int kDrawnBalls = 27;

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", double(v));
  return buf;
}
}  // namespace

void ClassicGameSceneScript::Bind(engine::FieldBinder& b) {
  b.String("ballCollection", ballCollection);
  if (engine::Pictures::Names(ballCollection).empty())
    b.Error("no pictures in the ball collection '" + ballCollection + "'");
  b.Object("backgroundObject", backgroundObject);
  b.Object("screenCamera", screenCamera);
  if (screenCamera && !screenCamera->Get<engine::Camera>())
    b.Error("node '" + screenCamera->name + "' has no camera for field 'screenCamera'");
}

void ClassicGameSceneScript::Start() {
  BuildBackground();
  LanguageManager::GetInstance().SwitchGame(Game::Classic);
}

void ClassicGameSceneScript::Update() {
  if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
}

void ClassicGameSceneScript::BuildBackground() {
  // 1. One generator for every ball.
  std::mt19937 gen = engine::Random::NewGenerator();
  // 2.
  const float aspect = screenCamera->Get<engine::Camera>()->Aspect();
  engine::Log::Write("Aspect :" + Number(aspect));
  // 3.
  height = kRows;
  width = std::floor(aspect * height);
  scale = float(Constants::Get().referenceHeight) / height / kPitch;
  // 4. The layout may give the batch's drawing settings (the size of a ball).
  batcher = backgroundObject->Get<engine::SpriteBatch>();
  if (!batcher) batcher = &backgroundObject->Add<engine::SpriteBatch>();
  batcher->Clear();
  batcher->Reserve(size_t(width * height));
  batcher->collection = ballCollection;
  engine::Log::Write("Total sprites:" + Number(width * height));
  // 5. Column by column.
  std::uniform_int_distribution<int> ball(0, kDrawnBalls);
  int previous = 1;
  for (int c = 0; float(c) < width; ++c)
    for (int r = 0; float(r) < height; ++r) {
      int n = ball(gen);
      if (n == previous) ++n;
      previous = n;
      const float step = kPitch * scale;
      batcher->Add("Ball" + std::to_string(n),
                   {float(c) * step - kPitch * 0.5f, -float(r) * step, 0.0f},
                   glm::vec3(kBallScale * scale));
      engine::Log::Write("sprite " + std::to_string(c * int(height) + r));
    }
  // 6.
  engine::Log::Write("Building");
  batcher->colliders = false;
  batcher->UpdateMatrices();
  batcher->Build();
  engine::Log::Write("Build");
  // 7. The grid's spare width goes to the left.
  backgroundObject->position = {(aspect * height - width) * kPitch, 0.0f,
                                backgroundObject->position.z};
}
