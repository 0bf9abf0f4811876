// The road between screens: the splash on and off line, loading screens,
// back buttons, the first-run disclaimer and the Escape key.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/scenes.h"
#include "content/remote_content.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "shell/back_button.h"
#include "shell/loading_manager.h"
#include "shell/presents_scene.h"
#include "shell_fixture.h"

namespace {
using shelltest::ShellTest;

// A TCP port on 127.0.0.1 that takes connections and never says a word: a
// content server that stalls.
class SilentPort {
 public:
  // Binding to port 0 lets the system pick a free port, so parallel runs do not collide;
  // getsockname then reads back the number chosen. Nothing calls accept: the kernel completes
  // connections into the listen backlog by itself, so a client connects and then waits for an
  // answer that never comes.
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    // The calls run in this order and stop at the first failure, which leaves port_ at -1 for the
    // test to check before using it.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      port_ = -1;
    else
      port_ = ntohs(a.sin_port);
  }
  ~SilentPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = -1;
};

using SplashTest = ShellTest;

// No content-endpoint is set here, unlike in the update tests below, and that is what makes the
// splash offline. Checking at 2.95 s and again at 3.05 s pins the change of scene to three
// seconds.
TEST_F(SplashTest, OfflineWaitsThreeSecondsWithoutDialogOrRequest) {
  Show("SplashScene");
  EXPECT_TRUE(engine::Display::KeepAwake());
  RunSeconds(2.95);
  EXPECT_EQ(engine_->LiveSceneName(), "SplashScene");
  EXPECT_FALSE(NodeNamed("dialog").activeSelf());
  RunSeconds(0.1);
  EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
  // The updater never ran: its status is still the empty text of a new run.
  EXPECT_EQ(RemoteContent::GetInstance().GetStatus(), "");
  EXPECT_FALSE(log_.Contains("manifest"));
}

TEST_F(SplashTest, FinishedUpdateShowsDialogForOneSecondOrUntilTapped) {
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapped" : "waited");
    // RemoteContent is a single shared instance that outlives the scene, so both flags are cleared
    // before each pass; otherwise the second pass could start with an update already marked as
    // done.
    RemoteContent::GetInstance().updateIsDone = RemoteContent::GetInstance().updateFailed = false;
    engine::Settings::SetOverride("content-endpoint", "https://127.0.0.1:1/Prod/api/");
    Show("SplashScene");
    auto* splash = engine_->Live()->FindBehaviour<PresentsScene>();
    Frames(1);
    // The update reports success (as a real run does at its end).
    splash->remoteContent->updateIsDone = true;
    Frames(1);
    ASSERT_TRUE(NodeNamed("dialog").activeSelf());
    EXPECT_EQ(NodeNamed("dialogTitle").Get<engine::TextLabel>()->Committed(), "New cards!");
    EXPECT_EQ(NodeNamed("dialogContent").Get<engine::TextLabel>()->Committed(),
              "Fresh cards have just arrived. Have fun!");
    // The clock is read once the dialog is up, so the time measured covers the dialog alone and
    // not the wait for the update.
    double shown = engine::Time::Now();
    if (tap) TapNamed("dialog");
    ASSERT_TRUE(RunUntil("MainMenuScene", 2.0));
    double took = engine::Time::Now() - shown;
    // A tap must lead on in under 0.1 s, while the untouched dialog must last between 0.95 and
    // 1.05 s; RunUntil gives up after 2 s.
    if (tap) {
      EXPECT_LT(took, 0.1);
    } else {
      EXPECT_NEAR(took, 1.0, 0.05);
    }
  }
}

TEST_F(SplashTest, FailedUpdateGoesOnWithoutDialog) {
  // Nothing listens on port 1: the manifest request fails at once.
  engine::Settings::SetOverride("content-endpoint", "https://127.0.0.1:1/Prod/api/");
  engine::Settings::SetOverride("content-bucket", "https://127.0.0.1:1/quorvel");
  Show("SplashScene");
  bool dialogSeen = false;
  // At most 900 frames, which with the 2 ms sleep in each gives the refusal at least 1.8 s of real
  // time to arrive. The loop ends as soon as the splash is left.
  for (int i = 0; i < 60 * 15 && engine_->LiveSceneName() == "SplashScene"; ++i) {
    Frames(1);
    usleep(2000);  // the refused connection is reported in real time
    // The frame just run may have left the splash, so the scene is checked again before its dialog
    // node is looked up.
    if (engine_->LiveSceneName() == "SplashScene" && NodeNamed("dialog").activeSelf())
      dialogSeen = true;
  }
  EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
  EXPECT_FALSE(dialogSeen);
  EXPECT_TRUE(log_.Contains("Could not download the manifest"));
}

TEST_F(SplashTest, StalledServerStillReachesTheMenuAfterTheLimit) {
  // Declared first so that the socket stays open until the test ends; closing it earlier would
  // turn the stall into a refused connection.
  SilentPort silent;
  ASSERT_GT(silent.port(), 0);
  engine::HttpLimits patient;
  // Ten minutes for each HTTP limit, so the transfer cannot time out by itself and the splash's
  // own limit has to end the wait.
  patient.connectTimeoutMs = patient.totalTimeoutMs = 600'000;
  patient.lowSpeedSeconds = 600;
  RemoteContent::GetInstance().SetLimits(patient);
  std::string base = "https://127.0.0.1:" + std::to_string(silent.port());
  engine::Settings::SetOverride("content-endpoint", base + "/Prod/api/");
  engine::Settings::SetOverride("content-bucket", base + "/quorvel");
  Show("SplashScene");
  // Stops 0.1 s before the limit; the 0.2 s run below then ends 0.1 s past it.
  RunSeconds(PresentsScene::kUpdateDelay + PresentsScene::kUpdateLimit - 0.1);
  EXPECT_EQ(engine_->LiveSceneName(), "SplashScene");
  RunSeconds(0.2);
  EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
  EXPECT_TRUE(log_.Contains("did not finish in time"));
  // The limits were set on the shared instance, so the defaults are put back for whatever uses it
  // next.
  RemoteContent::GetInstance().SetLimits(engine::HttpLimits{});
}

using NavigationTest = ShellTest;

TEST_F(NavigationTest, BackButtonPassesThroughTheLoadingScreenOfItsKind) {
  struct Case {
    GameType kind;
    const char* loading;
    const char* logLine;  // empty: none
  } cases[] = {
      {GameType::Classic, "ClassicLoadingScene", ""},
      {GameType::Beach, "BeachLoadingScene", "Beach"},
      {GameType::Party, "PartyLoadingScene", "Party"},
      {GameType::Hen, "HenLoadingScene", "Hen"},
      {GameType::None, "LoadingScene", ""},
      {GameType::Festival, "FestivalLoadingScene", ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.loading);
    Show("HelpScene");
    auto* back = engine_->Live()->FindBehaviour<BackButton>();
    // Kind and target are overwritten after the scene has started and before the tap, so one page
    // serves for every kind in the table.
    back->gameType = c.kind;
    back->target = "MainMenuScene";
    log_.Clear();
    audio_->Clear();
    TapNamed("backbutton");
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(engine_->LiveSceneName(), c.loading);
    EXPECT_EQ(LoadingManager::gameType, c.kind);
    // The whole log is compared, hence the Clear before the tap. The first character of logLine
    // picks the expectation: "Beach" asks for exactly that one line, a string without characters
    // for no lines.
    EXPECT_EQ(log_.Lines(),
              *c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{});
    Frames(1);
    EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
  }
}

TEST_F(NavigationTest, BackButtonOfUnknownKindOnlyClicks) {
  Show("AboutUsScene");
  auto* back = engine_->Live()->FindBehaviour<BackButton>();
  back->gameType = static_cast<GameType>(9);
  TapNamed("backButton");
  // A known kind changes scene on the tap itself and again one frame later, so two frames are
  // enough for an unwanted change to show.
  Frames(2);
  EXPECT_TRUE(Clicked());
  EXPECT_EQ(engine_->LiveSceneName(), "AboutUsScene");
}

TEST_F(NavigationTest, LoadingScreenWithoutItsDestinationReturnsToTheMenu) {
  // Set before Show, because the loading screen takes its destination from this static field.
  LoadingManager::levelToLoad = "NoSuchGameScreen";
  Show("BeachLoadingScene");
  Frames(1);
  EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
  EXPECT_EQ(log_.Count("\"NoSuchGameScreen\" is not available"), 1);
}

TEST_F(NavigationTest, MenuPagesGoThroughTheGenericLoadingScreen) {
  struct Case {
    const char* button;
    const char* page;
  } cases[] = {{"GamesButton", "GamesMenuScene"},
               {"AboutUsButton", "AboutUsScene"},
               {"DisclaimerButton", "DisclaimerScene"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.button);
    Show("MainMenuScene");
    audio_->Clear();
    TapNamed(c.button);
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(engine_->LiveSceneName(), "LoadingScene");
    EXPECT_EQ(LoadingManager::levelToLoad, c.page);
    Frames(1);
    EXPECT_EQ(engine_->LiveSceneName(), c.page);
  }
}

TEST_F(NavigationTest, EscapeQuitsOnTheListedScreensOnly) {
  struct Case {
    const char* scene;
    bool quits;
  } cases[] = {
      {"MainMenuScene", true},   {"GamesMenuScene", true},     {"HelpScene", true},
      {"DisclaimerScene", true}, {"SplashScene", false},       {"AboutUsScene", false},
      {"LoadingScene", false},   {"BeachLoadingScene", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Gives the loading screens a real destination that does not quit on Escape. Without one they
    // could fall back to the main menu, where Escape does quit.
    LoadingManager::levelToLoad = "AboutUsScene";
    Show(c.scene);
    engine::Input::FeedEscape();
    Frames(1);
    // The screens that quit come first in the table, so the later ones also check that Show leaves
    // no earlier quit request standing.
    EXPECT_EQ(engine_->QuitRequested(), c.quits);
  }
}

TEST_F(NavigationTest, EveryShellScreenFindsTheBehavioursItsFieldsName) {
  // Fields that name another node's emitter, detector or back button are
  // looked up when the screen starts; a wrong name logs "No ... on node".
  for (const char* scene :
       {"SplashScene", "MainMenuScene", "GamesMenuScene", "AboutUsScene", "DisclaimerScene",
        "HelpScene", "LoadingScene", "ClassicLoadingScene", "BeachLoadingScene",
        "PartyLoadingScene", "HenLoadingScene", "FestivalLoadingScene"}) {
    SCOPED_TRACE(scene);
    log_.Clear();
    Show(scene);
    Frames(2);
    // rfind with position 0 can match only at the start of the line, so a "No " further along does
    // not count.
    for (auto& line : log_.Lines()) EXPECT_EQ(line.rfind("No ", 0), std::string::npos) << line;
  }
}

using DisclaimerTest = ShellTest;

TEST_F(DisclaimerTest, OverlayShowsThreeSecondsUntilThePageWasRead) {
  Show("MainMenuScene");
  EXPECT_TRUE(NodeNamed("disclaimerOverlay").activeSelf());
  RunSeconds(2.95);
  EXPECT_TRUE(NodeNamed("disclaimerOverlay").activeSelf());
  RunSeconds(0.1);
  EXPECT_FALSE(NodeNamed("disclaimerOverlay").activeSelf());

  Show("MainMenuScene");  // every visit shows it again...
  EXPECT_TRUE(NodeNamed("disclaimerOverlay").activeSelf());

  Show("DisclaimerScene");  // ...until the page has been opened once
  // Reads the settings file itself, which proves the flag was written to disk and not just held in
  // memory. The match is on exact text, including the space after the colon and the quotes around
  // true.
  auto stored = engine::Storage::ReadFile(engine::Storage::DataDir() / engine::Settings::kFileName);
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->find("\"readdisclaimer\": \"true\""), std::string::npos) << *stored;
  Show("MainMenuScene");
  EXPECT_FALSE(NodeNamed("disclaimerOverlay").activeSelf());
}

// A tap on the overlay closes it early, and the game tile under it (Beach at
// 960, 560) acts on neither the press nor its release.
TEST_F(DisclaimerTest, ATapClosesTheOverlayAndStartsNothingUnderIt) {
  Show("MainMenuScene");
  // Well inside the overlay's three seconds, so only the tap can have closed it.
  RunSeconds(0.5);
  Tap(960, 560);
  EXPECT_FALSE(NodeNamed("disclaimerOverlay").activeSelf());
  // Leaves time for a game start set off by the press or release to show up as a change of scene.
  RunSeconds(1.0);
  EXPECT_EQ(engine_->LiveSceneName(), "MainMenuScene");
  // Once it has gone, the same tap starts the game.
  Tap(960, 560);
  // The check below asks only that the menu was left, so it holds on the loading screen as well as
  // on the screen after it.
  RunSeconds(0.5);
  EXPECT_NE(engine_->LiveSceneName(), "MainMenuScene");
}

}  // namespace
