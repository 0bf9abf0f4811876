/*
 * Ties each behaviour class of the shell to the text name under which the layouts know it. A
 * single call enters them all, and it has to come before a layout that uses one of the names is
 * loaded.
 */
#include "shell/register_shell.h"

#include "engine/layout.h"
#include "shell/back_button.h"
#include "shell/blink.h"
#include "shell/disclaimer.h"
#include "shell/drag.h"
#include "shell/game_help.h"
#include "shell/help_buttons.h"
#include "shell/help_scene_script.h"
#include "shell/labels.h"
#include "shell/loading_handeler.h"
#include "shell/menus.h"
#include "shell/presents_scene.h"
#include "shell/scroll_mesh.h"
#include "shell/setting_buttons.h"

void RegisterShellBehaviours() {
  // The string is the name looked up and the template argument is the class behind it. The
  // compiler does not compare the two, so renaming a class leaves the layouts working as long as
  // its string stays the same.
  engine::RegisterBehaviourType<PresentsScene>("PresentsScene");
  engine::RegisterBehaviourType<LoadingHandeler>("LoadingHandeler");
  engine::RegisterBehaviourType<BackButton>("BackButton");
  engine::RegisterBehaviourType<Disclaimer>("Disclaimer");
  engine::RegisterBehaviourType<DisclaimerScene>("DisclaimerScene");
  engine::RegisterBehaviourType<MainMenuSceneScript>("MainMenuSceneScript");
  engine::RegisterBehaviourType<GamesMenuScript>("GamesMenuScript");
  engine::RegisterBehaviourType<Pan>("Pan");
  engine::RegisterBehaviourType<Drag>("Drag");
  engine::RegisterBehaviourType<ScrollMesh>("ScrollMesh");
  engine::RegisterBehaviourType<HelpButton>("HelpButton");
  engine::RegisterBehaviourType<GameHelp>("GameHelp");
  engine::RegisterBehaviourType<HelpTargetButton>("HelpTargetButton");
  engine::RegisterBehaviourType<HelpSceneScript>("HelpSceneScript");
  // One header declares these three, yet each needs its own entry.
  engine::RegisterBehaviourType<SoundButton>("SoundButton");
  engine::RegisterBehaviourType<LanguageButton>("LanguageButton");
  engine::RegisterBehaviourType<OpenUrlButton>("OpenUrlButton");
  engine::RegisterBehaviourType<TextBox>("TextBox");
  engine::RegisterBehaviourType<Blink>("Blink");
}
