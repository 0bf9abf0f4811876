#include "app/scenes.h"

#include "app/test_screens.h"
#include "content/remote_content.h"
#include "core/audio_emitter.h"
#include "engine/engine.h"

void RegisterBehaviours() {
  RegisterAudioBehaviours();
  RegisterContentBehaviours();
  RegisterTestBehaviours();
}

void RegisterScenes(engine::Engine& engine, bool testScreens) {
  engine.RegisterLayoutScene("TitleScene", "layouts/title.json");
  if (testScreens) {
    engine.RegisterLayoutScene("EngineTestScene", "layouts/test/engine_test.json");
    engine.RegisterLayoutScene("EngineTestNextScene", "layouts/test/engine_test_next.json");
    engine.RegisterLayoutScene("PlatformTestScene", "layouts/test/platform_test.json");
  }
}

const char* FirstScene() { return "TitleScene"; }
