/*
 * Lets the players switch each game's card source and timer, and the two settings shared by all
 * games. The screen keeps no copy of a setting: a tap works out the next value from what
 * HouseSettings holds and stores it, and Update reads the settings back into the labels. Bind must
 * have filled the buttons before Start hooks up their handlers.
 */
#include "house/settings_screen.h"

#include "content/language_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "house/card_mixer.h"
#include "house/texts.h"

namespace house {

// Looks at the key only at the moment of the call, so a screen that wants it has to call this from
// its Update.
void BackToMainMenuOnEscape() {
  if (engine::Input::EscapePressed()) engine::Engine::Get().LoadScene("MainMenuScene");
}

void HouseSettingsScreen::Bind(engine::FieldBinder& b) {
  // The arrays follow the order of kGames; Start and Update use the same index for the button and
  // its game.
  for (size_t i = 0; i < kGames.size(); ++i) {
    const std::string name(GameName(kGames[i]));
    b.Attached("cards" + name, cards[i]);
    b.Attached("timer" + name, timer[i]);
  }
  b.Attached("namesButton", namesButton);
  b.Attached("easyReadButton", easyReadButton);
  b.Attached("settingsMessage", settingsMessage);
  b.BehaviourOn("audioEmitter", audioEmitter);
  std::vector<engine::Button*> all(cards.begin(), cards.end());
  all.insert(all.end(), timer.begin(), timer.end());
  all.push_back(namesButton);
  all.push_back(easyReadButton);
  // Label does nothing when the child is missing, so without this check a badly named label would
  // just stay unchanged. Null buttons are passed over.
  for (auto* button : all)
    if (button && !button->node().FindChild(button->node().name + "Label"))
      b.Error("button '" + button->node().name + "' has no label child <name>Label");
}

void HouseSettingsScreen::Start() {
  for (size_t i = 0; i < kGames.size(); ++i) {
    // Captured by value in the handlers below, so each button keeps its own game after the loop
    // has ended.
    const Game g = kGames[i];
    cards[i]->Released.Add([this, g](engine::Button&) { CardsButton_ButtonUpEvent(g); });
    timer[i]->Released.Add([this, g](engine::Button&) { TimerButton_ButtonUpEvent(g); });
  }
  namesButton->Released.Add([this](engine::Button&) { namesButton_ButtonUpEvent(); });
  easyReadButton->Released.Add([this](engine::Button&) { easyReadButton_ButtonUpEvent(); });
  // Fills the labels at once, so they do not show the layout's own texts until the next Update.
  Update();
}

// Runs for every button on each Update, so the text is committed only when it differs from what
// the label shows. A null button or missing label is ignored.
void HouseSettingsScreen::Label(engine::Button* b, const std::string& text) {
  engine::Node* n = b ? b->node().FindChild(b->node().name + "Label") : nullptr;
  auto* label = n ? n->Get<engine::TextLabel>() : nullptr;
  if (label && label->text != text) label->SetAndCommit(text);
}

void HouseSettingsScreen::Update() {
  BackToMainMenuOnEscape();
  for (size_t i = 0; i < kGames.size(); ++i) {
    const CardSource s = HouseSettings::Cards(kGames[i]);
    Label(cards[i], Say(s == CardSource::BuiltIn ? kBuiltIn
                        : s == CardSource::Mixed ? kMixed
                                                 : kOwnOnly));
    // Zero means no timer and shows the "off" text; any other value, say 30, is put into the
    // seconds text as "30".
    const int t = HouseSettings::TimerSeconds(kGames[i]);
    Label(timer[i], t == 0 ? Say(kOff) : Fill(Say(kSeconds), std::to_string(t)));
  }
  Label(namesButton, Say(HouseSettings::NamePlayers() ? kOn : kOff));
  Label(easyReadButton, Say(HouseSettings::EasyRead() ? kOn : kOff));
}

// Called with the result of each store, so a save that works also clears the message an earlier
// failure left.
void HouseSettingsScreen::Saved(bool saved) {
  // As My cards does: a save that failed says so, and the switches go on
  // showing what is stored.
  if (settingsMessage) settingsMessage->SetAndCommit(saved ? std::string() : Say(kNotSaved));
}

void HouseSettingsScreen::CardsButton_ButtonUpEvent(Game g) {
  if (audioEmitter) audioEmitter->PlayClick();
  const CardSource next = HouseSettings::Next(HouseSettings::Cards(g));
  // Stored before the reload at the end of this method; the other way round, the lists would be
  // reloaded while the old source was still set.
  Saved(HouseSettings::SetCards(g, next));
  engine::Log::Write("Cards of " + std::string(GameName(g)) + ": " +
                     (next == CardSource::BuiltIn ? "built-in"
                      : next == CardSource::Mixed ? "mixed"
                                                  : "own"));
  // The store may hold this game's lists from the last visit.
  if (LanguageManager::GetInstance().GetGame() == g) ReloadCardLists();
}

void HouseSettingsScreen::TimerButton_ButtonUpEvent(Game g) {
  if (audioEmitter) audioEmitter->PlayClick();
  // Steps on from the stored value, not from the label, so the label's wording and language play
  // no part.
  const int next = HouseSettings::NextTimer(HouseSettings::TimerSeconds(g));
  Saved(HouseSettings::SetTimerSeconds(g, next));
  engine::Log::Write("Timer of " + std::string(GameName(g)) + ": " + std::to_string(next));
}

void HouseSettingsScreen::namesButton_ButtonUpEvent() {
  if (audioEmitter) audioEmitter->PlayClick();
  Saved(HouseSettings::SetNamePlayers(!HouseSettings::NamePlayers()));
  // Reads the setting again after the store, so the log tells what is now in force rather than
  // what was asked for.
  engine::Log::Write(std::string("Name the players: ") +
                     (HouseSettings::NamePlayers() ? "on" : "off"));
}

void HouseSettingsScreen::easyReadButton_ButtonUpEvent() {
  if (audioEmitter) audioEmitter->PlayClick();
  // The new value is the opposite of the stored one; the label follows at the next Update, so
  // nothing is set on the button here.
  Saved(HouseSettings::SetEasyRead(!HouseSettings::EasyRead()));
  engine::Log::Write(std::string("Easy to read: ") + (HouseSettings::EasyRead() ? "on" : "off"));
}

}  // namespace house
