#include "shell/game_help.h"

#include "content/language_manager.h"
#include "core/audio_emitter.h"
#include "core/games_table.h"
#include "core/player_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "shell/help_manager.h"
#include "shell/layout_fields.h"

namespace {
constexpr const char* kHelpCollection = "help";
constexpr glm::vec3 kPageAt{960.0f, 540.0f, 0.0f};
constexpr glm::vec2 kPageSize{1920.0f, 1080.0f};
// Where the help screen has its back button, from the page's centre.
constexpr glm::vec3 kCloseAt{110.0f - 960.0f, 970.0f - 540.0f, 0.0f};
constexpr float kCloseSize = 140.0f;
}  // namespace

void GameHelp::Bind(engine::FieldBinder& b) {
  GameField(b, "game", game);
  button_ = engine::OwnButton(b, node(), "GameHelp");
}

void GameHelp::Start() {
  // The page goes last in the tree: drawn over everything, and its buttons
  // are the ones a press finds.
  engine::Node& page = screen().Root().CreateChild("gameHelp", kPageAt);
  auto& picture = page.Add<engine::Sprite>();
  picture.collection = kHelpCollection;
  picture.size = kPageSize;
  page.Add<engine::Button>();  // the page takes every press on it
  engine::Node& close = page.CreateChild("gameHelpClose", kCloseAt);
  auto& back = close.Add<engine::Sprite>();
  back.collection = "ui";
  back.size = glm::vec2(kCloseSize);
  back.SetSprite("back");
  close.Add<engine::Button>().Released.Add([this](engine::Button&) { CloseHelp(); });
  page.SetActive(false);
  gameHelp = &page;
  gameHelpClose = &close;
  // It opens as the press begins, so that press is the page's and not a tap
  // on the card under the button.
  button_->Pressed.Add([this](engine::Button&) { OpenHelp(); });
}

GameMode GameHelp::ModeInPlay() const {
  switch (TraitsOf(game).modes) {
    case PlayModes::JokersOnly:
      return GameMode::Jokers;
    case PlayModes::ShotsOrJokers:
      return PlayerManager::GetInstance().GetGameMode();  // Shots until jokers are chosen
    case PlayModes::ShotsOnly:
      break;
  }
  return GameMode::Shots;
}

void GameHelp::OpenHelp() {
  if (Open()) return;
  if (auto* audio = screen().FindBehaviour<AudioEmitter>()) audio->PlayClick();
  const std::string page =
      HelpPictureName(game, ModeInPlay(), LanguageManager::GetInstance().GetActiveLanguage());
  page_ = page;
  ShowPageWhenReady();
  gameHelp->SetActive(true);
  screen().Pause(*this);
  engine::Log::Write("Help over the game: " + page);
}

void GameHelp::CloseHelp() {
  if (!Open()) return;
  if (auto* audio = screen().FindBehaviour<AudioEmitter>()) audio->PlayClick();
  gameHelp->SetActive(false);
  screen().Resume();
}

void GameHelp::ShowPageWhenReady() {
  if (page_.empty() || !engine::Pictures::Ready(kHelpCollection)) return;
  gameHelp->Get<engine::Sprite>()->SetSprite(page_);
  page_.clear();
}

void GameHelp::Update() {
  if (!Open()) return;
  ShowPageWhenReady();
  // The game's Escape (system back) still quits, as on every game screen.
  if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
}
