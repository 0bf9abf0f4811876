/*
 * Waits in coroutines before switching screens or starting work; target and routine are taken by
 * value because they must last through the wait.
 */
#include "shell/scene_flow.h"

#include "engine/engine.h"
#include "engine/input.h"

engine::Routine ChangeSceneAfterSeconds(std::string target, float delay) {
  co_await engine::WaitSeconds(delay);
  engine::Engine::Get().LoadScene(target);
}

engine::Routine WaitBeforeExecute(engine::Behaviour& owner, engine::Routine routine, float delay) {
  co_await engine::WaitSeconds(delay);
  owner.StartRoutine(std::move(routine));
}

void QuitOnEscape() {
  if (engine::Input::EscapePressed()) engine::Engine::Get().Quit();
}
