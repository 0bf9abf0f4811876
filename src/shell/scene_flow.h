#pragma once
// The timed continuations of the screen flow. Both are routines owned by the
// screen that starts them, so they die with it: of two scheduled switches the
// first one to run wins and the other goes with the old screen.
#include <string>

#include "engine/routine.h"
#include "engine/screen.h"

// Waits delay seconds, then requests the screen named target.
engine::Routine ChangeSceneAfterSeconds(std::string target, float delay);

// Waits delay seconds, then starts routine on owner's screen, where it runs
// frame by frame for as long as that screen lives.
engine::Routine WaitBeforeExecute(engine::Behaviour& owner, engine::Routine routine, float delay);

// Quits the game when the Escape (system back) key went down this frame; the
// menus, the help page, the disclaimer page and the game screens call it.
void QuitOnEscape();
