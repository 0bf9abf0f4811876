#include "support/process_state.h"

#include "content/process_state.h"
#include "core/process_state.h"
#include "engine/process_state.h"
#include "games/process_state.h"
#include "house/process_state.h"
#include "shell/process_state.h"

namespace testsupport {

void ResetProcessState() {
  // Engine first: the card store's generator is seeded from its random source.
  engine::ResetProcessState(kTestSeed);
  core::ResetProcessState();
  content::ResetProcessState();
  games::ResetProcessState();
  house::ResetProcessState();
  shell::ResetProcessState();
}

}  // namespace testsupport
