/*
 * Closes the overlay by switching off its own node; the page reaches it only through one stored
 * setting, read when the overlay starts.
 */
#include "shell/disclaimer.h"

#include "engine/clock.h"
#include "engine/storage.h"
#include "shell/scene_flow.h"

void Disclaimer::Bind(engine::FieldBinder& b) {
  button_ = engine::OwnButton(b, node(), "Disclaimer");
}

void Disclaimer::Start() {
  startTime = float(engine::Time::Now());
  // Only the setting's presence counts, not the value stored with it.
  if (engine::Settings::Has(kSetting)) node().SetActive(false);
  button_->Pressed.Add([this](engine::Button&) { node().SetActive(false); });
}

void Disclaimer::Update() {
  if (node().activeSelf() && engine::Time::Now() - startTime > kShowSeconds)
    node().SetActive(false);
}

void DisclaimerScene::Start() {
  engine::Settings::Set(Disclaimer::kSetting, "true");
  engine::Settings::Flush();  // logs its own line when the disk refuses
}

void DisclaimerScene::Update() {
  QuitOnEscape();
}
