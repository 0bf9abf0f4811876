/*
 * On release, stores the destination and game type in LoadingManager's static fields, plays the
 * click and loads the loading scene that belongs to the game type. The target itself is never
 * loaded from here.
 */
#include "shell/back_button.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/layout_fields.h"
#include "shell/loading_manager.h"

void BackButton::Bind(engine::FieldBinder& b) {
  b.String("target", target);
  GameTypeField(b, "gameType", gameType);
  audioEmitter.Bind(b);
  button_ = OwnButton(b, node(), "BackButton");
}

void BackButton::Start() {
  audioEmitter.Resolve(screen());
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void BackButton::button_ButtonUpEvent() {
  // Both fields are set before LoadScene, and also when the early return below leaves the screen
  // where it is.
  LoadingManager::levelToLoad = target;
  LoadingManager::gameType = gameType;
  audioEmitter.PlayClick();
  std::string_view loading = LoadingSceneFor(gameType);
  if (loading.empty()) return;  // a kind outside the table goes nowhere
  switch (gameType) {
    case GameType::Beach:
      engine::Log::Write("Beach");
      break;
    case GameType::Party:
      engine::Log::Write("Party");
      break;
    case GameType::Hen:
      engine::Log::Write("Hen");
      break;
    default:
      break;
  }
  engine::Engine::Get().LoadScene(loading);
}
