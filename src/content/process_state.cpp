/*
 * Returns content's process-wide state to its starting values, dropping the list hook before the
 * stores are reset.
 */
#include "content/process_state.h"

#include "content/language_manager.h"
#include "content/remote_content.h"

namespace content {

void ResetProcessState() {
  LanguageManager::SetListHook({});
  LanguageManager::ResetForTests();
  RemoteContent::ResetForTests();
  Configuration::ResetForTests();
}

}  // namespace content
