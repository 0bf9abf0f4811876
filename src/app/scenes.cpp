/*
 * Fills the engine's tables at start-up: behaviour types by calling each module's own
 * registration, and scenes by pairing a name with a layout path. Main calls both functions before
 * it checks the first scene's name, so a name must be registered here to be usable with --screen.
 * The name returned by FirstScene has to match one of the registered scenes, or a plain start
 * fails that check.
 */
#include "app/scenes.h"

#include "app/test_screens.h"
#include "classic/register_classic.h"
#include "content/remote_content.h"
#include "core/audio_emitter.h"
#include "dice/dice.h"
#include "engine/engine.h"
#include "games/register_games.h"
#include "house/house.h"
#include "shell/register_shell.h"

void RegisterBehaviours() {
  RegisterAudioBehaviours();
  RegisterContentBehaviours();
  RegisterShellBehaviours();
  RegisterDiceBehaviours();
  RegisterGamesBehaviours();
  RegisterClassicBehaviours();
  house::RegisterHouseBehaviours();
  // Registered whether or not the test screens were asked for; the option governs only the scenes
  // that use these types.
  RegisterTestBehaviours();
}

// Each name is the key that other code passes to load the scene, so renaming one here means
// changing its callers as well.
void RegisterScenes(engine::Engine& engine, bool testScreens) {
  // The application shell: splash, menus, pages and the loading screens.
  engine.RegisterLayoutScene("SplashScene", "layouts/splash.json");
  engine.RegisterLayoutScene("MainMenuScene", "layouts/main_menu.json");
  engine.RegisterLayoutScene("GamesMenuScene", "layouts/games_menu.json");
  engine.RegisterLayoutScene("AboutUsScene", "layouts/about.json");
  engine.RegisterLayoutScene("DisclaimerScene", "layouts/disclaimer.json");
  engine.RegisterLayoutScene("HelpScene", "layouts/help.json");
  engine.RegisterLayoutScene("LoadingScene", "layouts/loading.json");
  engine.RegisterLayoutScene("ClassicLoadingScene", "layouts/loading_classic.json");
  engine.RegisterLayoutScene("BeachLoadingScene", "layouts/loading_beach.json");
  engine.RegisterLayoutScene("PartyLoadingScene", "layouts/loading_party.json");
  engine.RegisterLayoutScene("HenLoadingScene", "layouts/loading_hen.json");
  engine.RegisterLayoutScene("FestivalLoadingScene", "layouts/loading_festival.json");
  // The house rules' screens.
  engine.RegisterLayoutScene("HouseSettingsScene", "layouts/house_settings.json");
  engine.RegisterLayoutScene("MyCardsScene", "layouts/my_cards.json");
  // The games.
  engine.RegisterLayoutScene("ClassicGameScreen", "layouts/classic.json");
  engine.RegisterLayoutScene("BeachGameScreen", "layouts/beach.json");
  engine.RegisterLayoutScene("HenGameScreen", "layouts/hen.json");
  engine.RegisterLayoutScene("FestivalGameScreen", "layouts/festival.json");
  engine.RegisterLayoutScene("PartyGameScreen", "layouts/party.json");
  // Without the flag these names stay unknown to the engine, so "--screen EngineTestScene" alone
  // ends with exit code 2.
  if (testScreens) {
    engine.RegisterLayoutScene("EngineTestScene", "layouts/test/engine_test.json");
    engine.RegisterLayoutScene("EngineTestNextScene", "layouts/test/engine_test_next.json");
    engine.RegisterLayoutScene("CardGalleryScene", "layouts/test/card_gallery.json");
    engine.RegisterLayoutScene("PlatformTestScene", "layouts/test/platform_test.json");
  }
}

const char* FirstScene() {
  return "SplashScene";
}
