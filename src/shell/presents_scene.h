#pragma once
// The splash screen, the first screen of every launch. Offline it moves to the
// main menu after three seconds. With a content server configured it starts
// the content update after one second, and when the update is done shows the
// "new cards" dialog for a second (or until tapped) before the main menu.
#include "engine/layout.h"
#include "engine/widgets.h"

class RemoteContent;

class PresentsScene : public engine::Behaviour {
 public:
  static constexpr float kOfflineSeconds = 3.0f;
  static constexpr float kUpdateDelay = 1.0f;
  static constexpr float kDialogSeconds = 1.0f;
  // Last resort: whatever the update does, the splash moves on this long
  // after the update started.
  static constexpr float kUpdateLimit = 20.0f;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void dialog_ButtonUpEvent();

  engine::Node* dialog = nullptr;              // (layout) tappable panel, hidden at start
  engine::TextLabel* dialogTitle = nullptr;    // (layout)
  engine::TextLabel* dialogContent = nullptr;  // (layout)
  RemoteContent* remoteContent = nullptr;

 private:
  engine::Routine GiveUpOnUpdate();
  engine::Button* dialogButton_ = nullptr;
  bool movingOn_ = false;  // the move to the main menu has been scheduled
};
