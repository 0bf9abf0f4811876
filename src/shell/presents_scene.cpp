/*
 * Runs the splash screen and chooses how it reaches the main menu. Start schedules the menu
 * directly when nothing is reachable; otherwise it starts the delayed update and a time limit
 * beside it, and Update polls RemoteContent each frame. The first of done, failed or timed out
 * sets movingOn_, which makes the others stand back.
 */
#include "shell/presents_scene.h"

#include "content/language_manager.h"
#include "content/remote_content.h"
#include "content/text_ids.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "shell/scene_flow.h"

namespace {
constexpr const char* kMainMenu = "MainMenuScene";
}

void PresentsScene::Bind(engine::FieldBinder& b) {
  b.Attached("dialog", dialogButton_);
  b.Object("dialog", dialog);
  b.Attached("dialogTitle", dialogTitle);
  b.Attached("dialogContent", dialogContent);
}

void PresentsScene::Start() {
  dialogButton_->Released.Add([this](engine::Button&) { dialog_ButtonUpEvent(); });
  dialog->SetActive(false);
  engine::Display::SetKeepAwake(true);
  // Set before the offline return, because Update reads it on that route too.
  remoteContent = &RemoteContent::GetInstance();
  if (!Configuration::IsReachable()) {
    StartRoutine(ChangeSceneAfterSeconds(kMainMenu, kOfflineSeconds));
    return;
  }
  StartRoutine(WaitBeforeExecute(*this, remoteContent->CheckForUpdates(), kUpdateDelay));
  StartRoutine(GiveUpOnUpdate());
  engine::Log::Write(engine::Storage::DataDir().string());
}

void PresentsScene::Update() {
  if (movingOn_) return;
  if (remoteContent->updateIsDone) {
    movingOn_ = true;
    auto& texts = LanguageManager::GetInstance();
    dialogTitle->SetAndCommit(texts.GetOtherString(text::kNewCardsTitle));
    dialogContent->SetAndCommit(texts.GetOtherString(text::kNewCardsBody));
    dialog->SetActive(true);
    StartRoutine(ChangeSceneAfterSeconds(kMainMenu, kDialogSeconds));
  } else if (remoteContent->updateFailed) {
    // Nothing new arrived: no "new cards" dialog, the menu after the same pause.
    movingOn_ = true;
    StartRoutine(ChangeSceneAfterSeconds(kMainMenu, kDialogSeconds));
  }
}

void PresentsScene::dialog_ButtonUpEvent() {
  dialog->SetActive(false);
  // The switch already pending is not cancelled; this one has no delay and normally gets there
  // first.
  StartRoutine(ChangeSceneAfterSeconds(kMainMenu, 0.0f));
}

engine::Routine PresentsScene::GiveUpOnUpdate() {
  // Counted from Start: 1 + 20 = 21 seconds, which is 20 after the update's own delay ends.
  co_await engine::WaitSeconds(kUpdateDelay + kUpdateLimit);
  if (movingOn_) co_return;
  movingOn_ = true;
  engine::Log::Write("The content update did not finish in time; going on to the main menu");
  engine::Engine::Get().LoadScene(kMainMenu);
}
