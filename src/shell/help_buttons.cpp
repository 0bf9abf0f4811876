/*
 * Turns a tap on a help button into the state the help page reads, then loads that page.
 * HelpButton either fills in HelpManager itself or opens its dialog, where a HelpTargetButton
 * supplies the mode. Both paths set lastGame to a carousel position before the scene changes.
 */
#include "shell/help_buttons.h"

#include "core/games_table.h"
#include "core/player_manager.h"
#include "engine/engine.h"
#include "shell/help_manager.h"
#include "shell/layout_fields.h"

void HelpButton::Bind(engine::FieldBinder& b) {
  GameField(b, "game", game);
  b.Bool("jokersAvailable", jokersAvailable);
  // Only a game with a choice of modes (not Party, which has jokers only) asks.
  const bool asks = jokersAvailable && TraitsOf(game).HasVersions();
  // Needs game and jokersAvailable to be read first. button_ButtonUpEvent opens the dialog under
  // the same condition, so the two must stay alike.
  b.Object("dialog", dialog, asks);
  button_ = OwnButton(b, node(), "HelpButton");
}

void HelpButton::Start() {
  HideDialog();
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void HelpButton::HideDialog() {
  if (dialog) dialog->SetActive(false);
}

void HelpButton::button_ButtonUpEvent() {
  auto& help = HelpManager::GetInstance();
  if (jokersAvailable && TraitsOf(game).HasVersions()) {
    // help.game is not written on this path; HelpTargetButton goes by the game HelpManager already
    // holds.
    dialog->SetActive(true);
    return;
  }
  if (jokersAvailable) {
    // Party is played with jokers only; its page follows the centred game.
    help.gameMode = GameMode::Jokers;
    PlayerManager::GetInstance().lastGame = CarouselIndexOf(Game::Party);
  } else {
    help.game = game;
    help.gameMode = GameMode::Shots;
    PlayerManager::GetInstance().lastGame = CarouselIndexOf(game);
  }
  engine::Engine::Get().LoadScene("HelpScene");
}

void HelpTargetButton::Bind(engine::FieldBinder& b) {
  b.Object("dialog", dialog);
  GameModeField(b, "mode", mode);
  audioEmitter.Bind(b);
  button_ = OwnButton(b, node(), "HelpTargetButton");
}

void HelpTargetButton::Start() {
  audioEmitter.Resolve(screen());
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void HelpTargetButton::button_ButtonUpEvent() {
  audioEmitter.PlayClick();
  dialog->SetActive(false);
  auto& help = HelpManager::GetInstance();
  PlayerManager::GetInstance().lastGame = CarouselIndexOf(help.game);
  help.gameMode = mode;
  engine::Engine::Get().LoadScene("HelpScene");
}
