/*
 * Empties the shared CardHooks instance, so hooks from one run do not reach the next.
 */
#include "games/process_state.h"

#include "games/card_hooks.h"

namespace games {

void ResetProcessState() {
  CardHooks::Get().Clear();
}

}  // namespace games
