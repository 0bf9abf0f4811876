/*
 * Resets the help manager, the pending destination and the kind of the last navigation.
 */
#include "shell/process_state.h"

#include "shell/help_manager.h"
#include "shell/loading_manager.h"

namespace shell {

void ResetProcessState() {
  HelpManager::ResetForTests();
  LoadingManager::levelToLoad.clear();
  LoadingManager::gameType = GameType::Classic;
}

}  // namespace shell
