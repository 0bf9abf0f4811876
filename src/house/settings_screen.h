#pragma once
// The settings screen ("HouseSettingsScene", from the main menu): the house
// rules' switches. Per game, which cards are played (built-in, mixed with
// the group's own, own only) and the dare timer (off, 30, 60, 90 seconds);
// for all games, naming the players and the easy-to-read mode. A tap cycles a
// switch and saves it at once; every label polls what is stored.
//
// Layout fields: cards<Game> and timer<Game> (buttons, <Game> as GameName
// writes it), namesButton, easyReadButton, each with a label child named after
// it (cardsBeachLabel...);
// audioEmitter.
#include <array>

#include "core/audio_emitter.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "house/house_settings.h"

namespace house {

class HouseSettingsScreen : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void CardsButton_ButtonUpEvent(Game g);
  void TimerButton_ButtonUpEvent(Game g);
  void namesButton_ButtonUpEvent();
  void easyReadButton_ButtonUpEvent();

  std::array<engine::Button*, kGames.size()> cards{}, timer{};
  engine::Button *namesButton = nullptr, *easyReadButton = nullptr;
  engine::TextLabel* settingsMessage = nullptr;  // a change that could not be saved
  AudioEmitter* audioEmitter = nullptr;

 private:
  static void Label(engine::Button* b, const std::string& text);
  void Saved(bool saved);
};

// Escape on the house rules' screens goes back to the main menu.
void BackToMainMenuOnEscape();

}  // namespace house
