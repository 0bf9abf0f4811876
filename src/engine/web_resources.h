#pragma once
// The browser's resources come in packs (web/pack_resources.py): the page
// fetches the packs of the splash and the menus while the game loads, and a
// game's pictures when the game is chosen, behind its loading screen. Only
// the WebAssembly build has this file's code.
#include <string_view>

namespace engine {

// True when every picture the scene's layout names is in the resources
// folder. Otherwise asks the page for the packs that hold them (the page
// fetches each pack once) and says false; ask again next frame.
bool WebSceneReady(std::string_view scene);

}  // namespace engine
