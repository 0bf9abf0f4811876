#pragma once
// The process-wide state of games a test can change: the house rules' hooks
// (card_hooks.h). ResetProcessState clears them, as a run starts without.
namespace games {

void ResetProcessState();

}  // namespace games
