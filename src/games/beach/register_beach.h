#pragma once
// Makes the Beach game's controller known to the layouts by type name.
void RegisterBeachBehaviours();
