#pragma once
// Makes the Classic game's controllers known to the layouts by type name.
void RegisterClassicBehaviours();
