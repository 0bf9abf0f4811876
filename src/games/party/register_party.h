#pragma once
// Makes the Party game's controller known to the layouts by type name.
void RegisterPartyBehaviours();
