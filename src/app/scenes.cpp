/*
 * Registers the behaviour types of each module and ties scene names to layout files. The rows of
 * kGamesTable supply the games' loading and game scenes, so a new row there gets both without a
 * change here.
 */
#include "app/scenes.h"

#include "app/test_screens.h"
#include "classic/register_classic.h"
#include "content/remote_content.h"
#include "core/audio_emitter.h"
#include "core/games_table.h"
#include "dice/dice.h"
#include "engine/engine.h"
#include "games/register_games.h"
#include "house/house.h"
#include "shell/register_shell.h"

// The test behaviours are registered whatever the command line says; testScreens governs just
// their scenes.
void RegisterBehaviours() {
  RegisterAudioBehaviours();
  RegisterContentBehaviours();
  RegisterShellBehaviours();
  RegisterDiceBehaviours();
  RegisterGamesBehaviours();
  RegisterClassicBehaviours();
  house::RegisterHouseBehaviours();
  RegisterTestBehaviours();
}

// Every loading scene shares one layout and differs by a JSON text built from its row: a
// loadingPicture of "X" gives {"gameTile": {"sprite": {"name": "X"}}}. The name goes in unescaped,
// so a quote or backslash in it would break the JSON.
void RegisterScenes(engine::Engine& engine, bool testScreens) {
  // The application shell: splash, menus, pages and the loading screens.
  engine.RegisterLayoutScene("SplashScene", "layouts/splash.json");
  engine.RegisterLayoutScene("MainMenuScene", "layouts/main_menu.json");
  engine.RegisterLayoutScene("GamesMenuScene", "layouts/games_menu.json");
  engine.RegisterLayoutScene("AboutUsScene", "layouts/about.json");
  engine.RegisterLayoutScene("DisclaimerScene", "layouts/disclaimer.json");
  engine.RegisterLayoutScene("HelpScene", "layouts/help.json");
  engine.RegisterLayoutScene("LoadingScene", "layouts/loading.json");
  // One loading screen for the games: the shared backdrop with each game's tile.
  for (const GameTraits& g : kGamesTable)
    engine.RegisterLayoutScene(
        g.loadingScene, "layouts/loading_game.json",
        R"({"gameTile": {"sprite": {"name": ")" + std::string(g.loadingPicture) + R"("}}})");
  // The house rules' screens.
  engine.RegisterLayoutScene("HouseSettingsScene", "layouts/house_settings.json");
  engine.RegisterLayoutScene("MyCardsScene", "layouts/my_cards.json");
  // The games.
  for (const GameTraits& g : kGamesTable) engine.RegisterLayoutScene(g.gameScene, g.layout);
  if (testScreens) {
    engine.RegisterLayoutScene("EngineTestScene", "layouts/test/engine_test.json");
    engine.RegisterLayoutScene("EngineTestNextScene", "layouts/test/engine_test_next.json");
    engine.RegisterLayoutScene("CardGalleryScene", "layouts/test/card_gallery.json");
    engine.RegisterLayoutScene("PlatformTestScene", "layouts/test/platform_test.json");
  }
}

// Must equal a name that RegisterScenes registers without testScreens, or a normal run has no
// layout to open on.
const char* FirstScene() {
  return "SplashScene";
}
