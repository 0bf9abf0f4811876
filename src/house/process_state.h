#pragma once
// The process-wide state of the house rules a test can change: the names of
// the live game's players, the notices owed and told, which bad settings were
// logged. ResetProcessState forgets them (the hooks are the games' and the
// content's to reset).
namespace house {

void ResetProcessState();

}  // namespace house
