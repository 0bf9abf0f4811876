#pragma once
// The house rules: the group's own cards, named players, a dare timer and an
// easy-to-read mode, all optional and off by default. They reach the written
// games only through the hooks the games leave for them (games/card_hooks.h,
// the card-text store's list hook), which InstallHouseRules fills.
namespace house {

// Fills the hooks and puts the stored switches into effect; at start-up.
void InstallHouseRules();
// The behaviours of the house rules' screens and dialogs, for the layouts.
void RegisterHouseBehaviours();

}  // namespace house
