// partygame: parses the options, sets up the engine and runs the frame loop.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/game_window.h"
#include "app/options.h"
#include "app/resources_dir.h"
#include "app/scenes.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/mixer_audio.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/script.h"
#include "engine/sdl_platform.h"
#include "engine/storage.h"
#include "house/house.h"
#ifdef __EMSCRIPTEN__
#include "engine/web_platform.h"
#endif

namespace {

// An empty string means the option was not given, so no override is set and the setting keeps the
// value it has otherwise.
void ApplySettings(const Options& o) {
  using engine::Settings;
  if (!o.contentEndpoint.empty()) Settings::SetOverride("content-endpoint", o.contentEndpoint);
  if (!o.contentBucket.empty()) Settings::SetOverride("content-bucket", o.contentBucket);
  if (!o.caFile.empty()) Settings::SetOverride("ca-file", o.caFile);
  if (!o.websiteUrl.empty()) Settings::SetOverride("website-url", o.websiteUrl);
}

// Headless: fixed frames, the sound recorder, screenshots through the software
// renderer. Otherwise a window, and the sound device when there is one: it
// opens once the first frame is on the screen and the platform allows sound,
// through *mixer (on the desktop SDL2_mixer is loaded then too; in the
// browser the page's audio starts after the player's first touch).
std::unique_ptr<engine::Platform> MakePlatform(const Options& o, std::string& error,
                                               engine::MixerAudio** mixer) {
  if (o.headless) return std::make_unique<engine::HeadlessPlatform>();
#ifdef __EMSCRIPTEN__
  auto platform = engine::WebPlatform::Create(GameWindow(o), error);
#else
  auto platform = engine::SdlPlatform::Create(GameWindow(o), error);
#endif
  if (!platform) return nullptr;
  auto m = engine::MakeMixerAudio();
  *mixer = m.get();
  engine::Audio::SetBackend(std::move(m));
  return platform;
}

// Runs last, after the screens and their voices are gone: closes the sound
// device and SDL with everything it started.
struct SdlShutdown {
  ~SdlShutdown() {
    // The recorder takes the mixer's place before SDL_Quit, so the mixer closes its device while
    // SDL is still running.
    engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
    SDL_Quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  SdlShutdown sdlShutdown;
  Options opts;
  int exitCode = 0;
  if (!ParseOptions(argc, argv, opts, exitCode)) return exitCode;

  const std::filesystem::path resources = opts.resourcesDir.empty()
                                              ? FindResourcesDir(BinaryDir())
                                              : std::filesystem::path(opts.resourcesDir);
  engine::Storage::SetResourcesDir(resources);
  engine::Log::Write("Built-in resources in " + resources.string());
#ifndef __EMSCRIPTEN__
  if (auto https = FindHttpsModule(BinaryDir()); !https.empty())
    engine::HttpClient::SetModulePath(https.string());
#endif
  if (!opts.dataDir.empty()) engine::Storage::SetDataDir(opts.dataDir);
  if (opts.seed) engine::Random::Seed(*opts.seed);
  ApplySettings(opts);

  engine::Engine engine;
  RegisterBehaviours();
  RegisterScenes(engine, opts.testScreens);
  house::InstallHouseRules();

  std::string first = opts.screen.empty() ? FirstScene() : opts.screen;
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "partygame: unknown screen '%s' (see --help)\n", first.c_str());
    return 2;
  }

  engine::SetOffscreenShot(&engine::OffscreenScreenshot);
  std::string platformError;
  engine::MixerAudio* mixer = nullptr;
  auto platform = MakePlatform(opts, platformError, &mixer);
  if (!platform) {
    if (platformError == engine::kNoDisplay)
      std::fprintf(stderr, "%s\n", engine::kNoDisplay);
    else
      std::fprintf(stderr, "partygame: %s (try --headless)\n", platformError.c_str());
    return 1;
  }
  bool firstFrameShown = false;
  auto frame = [&] {
    // The sound device opens as the second frame begins: probing for it
    // takes longer than the whole first frame, which is on the screen by then
    // (in the browser, after the player's first touch).
    if (mixer && firstFrameShown && platform->SoundAllowed()) {
      mixer->OpenDevice();
      mixer = nullptr;
    }
    if (!platform->PumpEvents()) return false;
    engine.RunFrame(platform->FrameTime());
    platform->Present(engine.Live());
    firstFrameShown = true;
    return !engine.QuitRequested();
  };

  std::unique_ptr<engine::ScriptRunner> runner;
  if (!opts.script.empty()) {
    runner = std::make_unique<engine::ScriptRunner>(engine, frame, platform->FrameTime());
    runner->AddCommand("screenshot", [&](const engine::ScriptRunner::Args& a, std::string& err) {
      if (a.size() != 1) {
        err = "screenshot needs one file name";
        return false;
      }
      return platform->Screenshot(engine.Live(), a[0], err);
    });
    std::string err;
    if (!runner->LoadFile(opts.script, &err)) {
      std::fprintf(stderr, "partygame: %s\n", err.c_str());
      return 2;
    }
  }

#ifdef __EMSCRIPTEN__
  // The browser calls each frame and starts the first screen once its
  // pictures have come; this does not return, so the locals above live on.
  engine::WebPlatform::RunFrames(
      first, [&] { return runner ? runner->Step() : frame(); },
      [&] { return runner ? runner->Result() : 0; });
#else
  if (!engine.LoadSceneNow(first)) return 1;
  if (runner) return runner->Run();
  while (frame()) {
  }
  return 0;
#endif
}
