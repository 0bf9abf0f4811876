#pragma once
// The game's window: its title, its icon, and what the options change.
#include "app/options.h"
#include "engine/sdl_platform.h"

inline constexpr const char* kGameName = "Pass the Party";

// The window for a run with these options: titled with the game's name and
// showing the game's icon from the built-in resources (icon/partygame.png).
engine::WindowOptions GameWindow(const Options& options);
