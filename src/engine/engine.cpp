/*
 * Keeps a table of named screen factories and one live screen, which it runs frame by frame.
 * Layout scenes are factories too: registering one only stores how to build it, and the layout is
 * loaded when the scene is. LoadScene merely notes a name for RunFrame to act on at its end, while
 * LoadSceneNow switches on the spot; both ways end in BuildAndStart.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/text_input.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// Engines nest: each remembers the one before it and puts it back when it goes, so they must be
// destroyed in the reverse order of creation.
Engine::Engine() : previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  // The screen goes while Get still returns this engine, so code run by its teardown can reach it.
  live_.reset();
  g_current = previous_;
}

Engine& Engine::Get() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::Exists() {
  return g_current != nullptr;
}

void Engine::RegisterScene(std::string name, ScreenFactory factory) {
  scenes_[std::move(name)] = std::move(factory);
}

void Engine::RegisterLayoutScene(std::string name, std::string layoutFile) {
  const std::string prefix = "layouts/";
  if (layoutFile.rfind(prefix, 0) == 0)
    layoutTexts_[name] =
        "{\"nodes\": [{\"include\": \"" + layoutFile.substr(prefix.size()) + "\"}]}";
  std::string scene = name;
  RegisterScene(std::move(name), [scene, layoutFile](std::string* error) {
    return Layout::Load(scene, layoutFile, error);
  });
}

void Engine::RegisterLayoutScene(std::string name, std::string layoutFile,
                                 std::string overridesJson) {
  const std::string prefix = "layouts/";
  if (layoutFile.rfind(prefix, 0) != 0) {
    Log::Write("Cannot register screen \"" + name + "\": " + layoutFile + " is not under layouts/");
    return;
  }
  // The layout is spliced in as a part of a layout of one include entry, so
  // the overrides meet the same checks as in a layout file.
  const std::string text = "{\"nodes\": [{\"include\": \"" + layoutFile.substr(prefix.size()) +
                           "\", \"overrides\": " + overridesJson + "}]}";
  std::string scene = name;
  layoutTexts_[name] = text;
  RegisterScene(std::move(name), [scene, layoutFile, text](std::string* error) {
    return Layout::FromText(scene, text, layoutFile + " (" + scene + ")", error);
  });
}

bool Engine::HasScene(std::string_view name) const {
  return scenes_.count(name) > 0;
}

std::string Engine::SceneLayoutText(std::string_view name) const {
  auto it = layoutTexts_.find(name);
  return it == layoutTexts_.end() ? std::string() : it->second;
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, f] : scenes_) out.push_back(n);
  return out;
}

void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Write("Cannot load screen \"" + std::string(name) + "\": no such scene; staying on \"" +
               LiveSceneName() + "\"");
    return;
  }
  pending_ = std::string(name);
}

// Not for code that RunFrame is calling on the live screen: a successful load destroys that screen
// while the frame still uses it.
bool Engine::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) {
    Log::Write("Cannot load screen \"" + std::string(name) + "\": no such scene");
    return false;
  }
  return BuildAndStart(std::string(name));
}

bool Engine::BuildAndStart(const std::string& name) {
  std::string error;
  auto it = scenes_.find(name);
  // Build (and bind) the new screen first, so a broken one leaves the live
  // screen running; start it only once the old one, with its routines and
  // tweens, is gone.
  auto screen = it->second(&error);
  if (!screen) {
    Log::Write("Cannot load screen \"" + name + "\": " + error);
    return false;
  }
  live_.reset();
  // Time left over from the old screen must not step the new one's physics.
  physicsAccumulator_ = 0;
  live_ = std::move(screen);
  live_->StartPending();
  if (onScreenStarted) onScreenStarted(*live_);
  return true;
}

void Engine::RunFrame(double dt) {
  Time::Advance(dt);
  if (Screen* s = live_.get()) {
    s->DispatchButtons();
    s->UpdateAll();
    if (!s->Paused()) {
      s->Routines().Step();
      s->Tweens().Step();
      physicsAccumulator_ += dt;
    }
    int steps = 0;
    // At 60 frames a second the first frame brings 0.0167 s and no step; the second reaches
    // 0.0333, takes one step and keeps 0.0133; six frames make five steps. The epsilon lets a sum
    // that rounds to just under 0.02 count.
    while (physicsAccumulator_ + kTimeEpsilon >= kPhysicsStep && steps < kMaxPhysicsSteps) {
      s->FixedStep(float(kPhysicsStep));
      physicsAccumulator_ -= kPhysicsStep;
      ++steps;
    }
    if (steps == kMaxPhysicsSteps) physicsAccumulator_ = 0;  // too far behind: drop the rest
  }
  if (pending_ && (!sceneReady || sceneReady(*pending_))) {
    std::string next = std::move(*pending_);
    // Cleared before the build, so a LoadScene made while the new screen starts is kept for the
    // next frame, and a broken screen is not tried again every frame.
    pending_.reset();
    BuildAndStart(next);
  }
  Input::EndFrame();
  TextInput::EndFrame();
}

}  // namespace engine
