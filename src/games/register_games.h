#pragma once
// Makes the games' controllers and widgets known to the layouts by type name.
void RegisterGamesBehaviours();
