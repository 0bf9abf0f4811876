/*
 * Puts a test at the start of a launch and drives the shipped screens from there. The constructor
 * resets the shell's process-wide settings, and Show then swaps in a new engine without touching
 * them, so a test that wants a screen to open differently changes them between the two. Taps,
 * swipes and waits all go through Frames, so a screen moves on only while one of them runs.
 */
#include "shell_fixture.h"

#include <stdexcept>

#include "app/scenes.h"
#include "content/language_manager.h"
#include "content/remote_content.h"
#include "core/audio_emitter.h"
#include "core/player_manager.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "shell/help_manager.h"
#include "shell/loading_manager.h"

namespace shelltest {

ShellTest::ShellTest() {
  RegisterBehaviours();
  RegisterScenes(*engine_, /*testScreens=*/false);
  // Audio takes ownership of the recorder; audio_ only borrows it.
  engine::Audio::SetBackend(std::make_unique<engine::AudioRecorder>());
  audio_ = engine::Audio::Recorder();
  // What a new launch starts with.
  LoadingManager::levelToLoad.clear();
  LoadingManager::gameType = GameType::Classic;
  HelpManager::GetInstance().game = Game::Classic;
  HelpManager::GetInstance().gameMode = GameMode::Shots;
  PlayerManager::GetInstance().lastGame = 0;
  AudioManager::soundEnabled = true;
  if (LanguageManager::GetInstance().GetActiveLanguage() != Language::en)
    LanguageManager::GetInstance().switchLanguage(Language::en);
  RemoteContent::GetInstance().updateIsDone = false;
  RemoteContent::GetInstance().updateFailed = false;
  engine::Settings::ClearOverrides();
  engine::Settings::Remove("readdisclaimer");
  engine::Display::SetKeepAwake(false);
}

ShellTest::~ShellTest() {
  engine_.reset();  // the live screen goes before the settings it may read
  engine::Settings::ClearOverrides();
}

engine::Screen& ShellTest::Show(const std::string& scene) {
  // A new engine each time: no screen change the last one asked for is left.
  engine_.reset();
  // Built after the old engine is gone, since a plain assignment would construct the new one while
  // the old was still alive. Scenes added with AddLayoutScene are lost with the old engine.
  engine_ = std::make_unique<engine::Engine>();
  RegisterScenes(*engine_, /*testScreens=*/false);
  return Open(scene);
}

engine::Node& ShellTest::NodeNamed(const std::string& name) {
  engine::Node* n = engine_->Live() ? engine_->Live()->FindNode(name) : nullptr;
  if (!n) throw std::runtime_error("no node " + name + " on " + engine_->LiveSceneName());
  return *n;
}

void ShellTest::TapNamed(const std::string& name) {
  // The main menu's first-run notice takes the first tap, as a player sees.
  if (engine::Node* notice = engine_->Live()->FindOnScreen("disclaimerOverlay")) TapAt(*notice);
  TapAt(NodeNamed(name));
}

void ShellTest::Swipe(glm::vec2 a, glm::vec2 b, int steps) {
  engine::Input::FeedPointerDown(a);
  Frames(1);
  // With six steps the moves land at 1/6, 2/6 and so on up to b itself; with press and release the
  // swipe takes eight frames.
  for (int i = 1; i <= steps; ++i) {
    engine::Input::FeedPointerMove(a + (b - a) * (float(i) / float(steps)));
    Frames(1);
  }
  engine::Input::FeedPointerUp(b);
  Frames(1);
}

// Returns true without running a frame when the scene is already live.
bool ShellTest::RunUntil(const std::string& scene, double maxSeconds) {
  double end = engine::Time::Now() + maxSeconds;
  while (engine_->LiveSceneName() != scene) {
    if (engine::Time::Now() >= end) return false;
    Frames(1);
  }
  return true;
}

bool ShellTest::Clicked() const {
  for (auto& c : audio_->Started())
    if (c == "ButtonSound") return true;
  return false;
}

}  // namespace shelltest
