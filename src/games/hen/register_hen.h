#pragma once
// Makes the Hen game's controller known to the layouts by type name.
void RegisterHenBehaviours();
