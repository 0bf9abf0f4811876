#pragma once
// Makes the Festival game's controller known to the layouts by type name.
void RegisterFestivalBehaviours();
