/*
 * Ties the type names used in layouts to the C++ classes behind them, so that a behaviour can be
 * created from its name alone. The names are separate strings, so renaming a class does not change
 * the name it is registered under.
 */
#include "shell/register_shell.h"

#include <memory>

#include "engine/layout.h"
#include "shell/back_button.h"
#include "shell/blink.h"
#include "shell/disclaimer.h"
#include "shell/drag.h"
#include "shell/help_buttons.h"
#include "shell/help_scene_script.h"
#include "shell/labels.h"
#include "shell/loading_handeler.h"
#include "shell/menus.h"
#include "shell/presents_scene.h"
#include "shell/scroll_mesh.h"
#include "shell/setting_buttons.h"

namespace {
// The factory makes a new T at each call and hands its ownership to the caller, so T must be
// constructible without arguments.
template <typename T>
void Register(const char* type) {
  engine::Layout::RegisterBehaviour(type, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegisterShellBehaviours() {
  Register<PresentsScene>("PresentsScene");
  Register<LoadingHandeler>("LoadingHandeler");
  Register<BackButton>("BackButton");
  Register<Disclaimer>("Disclaimer");
  Register<DisclaimerScene>("DisclaimerScene");
  Register<MainMenuSceneScript>("MainMenuSceneScript");
  Register<GamesMenuScript>("GamesMenuScript");
  Register<Pan>("Pan");
  Register<Drag>("Drag");
  Register<ScrollMesh>("ScrollMesh");
  Register<HelpButton>("HelpButton");
  Register<HelpTargetButton>("HelpTargetButton");
  Register<HelpSceneScript>("HelpSceneScript");
  Register<SoundButton>("SoundButton");
  Register<LanguageButton>("LanguageButton");
  Register<OpenUrlButton>("OpenUrlButton");
  Register<TextBox>("TextBox");
  Register<Blink>("Blink");
}
