/*
 * Runs three menu buttons, each listening for the release of the button on its own node. The sound
 * and language handlers only change the shared state; Update reads it back every frame and adjusts
 * the picture or the label, so a change made elsewhere shows as well. The website button keeps no
 * state and reads the address setting at each press.
 */
#include "shell/setting_buttons.h"

#include "content/language_manager.h"
#include "core/audio_emitter.h"
#include "engine/browser.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "shell/layout_fields.h"

// ---------------------------------------------------------------- sound
void SoundButton::Bind(engine::FieldBinder& b) {
  button_ = OwnButton(b, node(), "SoundButton");
  sprite_ = node().Get<engine::Sprite>();
  if (!sprite_) b.Error("node '" + node().name + "' has no sprite for SoundButton");
}

void SoundButton::Start() {
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
  Update();  // right from the screen's first picture
}

void SoundButton::button_ButtonUpEvent() {
  // Only the flag flips here; Update sees the difference and swaps the sprite.
  AudioManager::soundEnabled = !AudioManager::soundEnabled;
}

void SoundButton::Update() {
  const char* want = AudioManager::soundEnabled ? "sound on" : "sound off";
  if (sprite_->CurrentName() != want) sprite_->SetSprite(want);
}

// ---------------------------------------------------------------- language
void LanguageButton::Bind(engine::FieldBinder& b) {
  b.Attached("textMesh", textMesh);
  button_ = OwnButton(b, node(), "LanguageButton");
}

void LanguageButton::Start() {
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
  Update();
}

void LanguageButton::button_ButtonUpEvent() {
  LanguageManager::GetInstance().nextLanguage();
}

void LanguageButton::Update() {
  std::string want;
  switch (LanguageManager::GetInstance().GetActiveLanguage()) {
    case Language::en:
      want = "ENGLISH";
      break;
    case Language::nl:
      want = "NEDERLANDS";
      break;
  }
  // Compared with the label's own text, so whatever the layout put there is replaced on the first
  // call.
  if (textMesh->text != want) textMesh->SetAndCommit(want);
}

// ---------------------------------------------------------------- website
void OpenUrlButton::Bind(engine::FieldBinder& b) {
  button_ = OwnButton(b, node(), "OpenUrlButton");
}

void OpenUrlButton::Start() {
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void OpenUrlButton::button_ButtonUpEvent() {
  auto url = engine::Settings::Get(kSetting);
  // A missing setting and an empty one are treated alike. The order matters, as url may be
  // dereferenced only when it holds a value.
  if (!url || url->empty()) {
    engine::Log::Write(
        "No website address is set (\"website-url\"); the website button does nothing");
    return;
  }
  engine::Log::Write("Opening " + *url);
  engine::Browser::Open(*url);
}
