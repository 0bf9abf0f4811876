#pragma once
// Registers every behaviour of the application shell with the layouts.
void RegisterShellBehaviours();
