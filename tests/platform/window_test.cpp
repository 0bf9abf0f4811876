// The window: its title and icon, and its input: mouse and touch feed the one
// pointer in design pixels, a second finger and SDL's touch-made mouse events
// are ignored, Escape and the back key feed Escape, and closing the window
// quits. Runs on SDL's dummy video driver, so no display is needed.
#include <gtest/gtest.h>

#include "app/game_window.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl_platform.h"
#include "engine/storage.h"

namespace {
using engine::Input;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Input::Reset();
    std::string error;
    engine::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    platform_ = engine::SdlPlatform::Create(o, error);
    ASSERT_TRUE(platform_) << error;
  }
  void TearDown() override {
    platform_.reset();
    Input::Reset();
  }
  SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    return e;
  }
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SDL_Event Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
  }
  std::unique_ptr<engine::SdlPlatform> platform_;
};

TEST_F(WindowTest, MouseDragArrivesInDesignPixelsWithYUp) {
  platform_->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(960, 540));
  Input::EndFrame();
  platform_->HandleEvent(Mouse(SDL_MOUSEMOTION, 320, 180));
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(480, 810));  // top-left 480,270 is y-up 810
  platform_->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 320, 180));
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_NEAR(Input::PressTravel(), glm::length(glm::vec2(480, 270)), 0.5f);
}

TEST_F(WindowTest, FirstFingerIsThePointerAndTouchMadeMouseEventsAreIgnored) {
  platform_->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(480, 540));
  Input::EndFrame();
  // SDL's mouse copy of the touch, and a second finger: neither moves the pointer.
  platform_->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  platform_->HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  platform_->HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  EXPECT_FALSE(Input::PointerPressed());
  EXPECT_FALSE(Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(480, 540));
  platform_->HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  platform_->HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(960, 540));
}

TEST_F(WindowTest, KeysAndClosing) {
  struct Case {
    SDL_Event event;
    bool keepsRunning, escape;
  } cases[] = {
      {Key(SDLK_ESCAPE), true, true},
      {Key(SDLK_AC_BACK), true, true},
      {Key(SDLK_SPACE), true, false},
      {SDL_Event{SDL_QUIT}, false, false},
  };
  for (auto& c : cases) {
    Input::EndFrame();
    EXPECT_EQ(platform_->HandleEvent(c.event), c.keepsRunning) << c.event.type;
    EXPECT_EQ(Input::EscapePressed(), c.escape) << c.event.type;
  }
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_FALSE(platform_->HandleEvent(close));
}

TEST_F(WindowTest, FrameTimeIsMeasuredAndClamped) {
  platform_->FrameTime();
  SDL_Delay(150);
  EXPECT_DOUBLE_EQ(platform_->FrameTime(), engine::SdlPlatform::kMaxFrameTime);
  double quick = platform_->FrameTime();
  EXPECT_GE(quick, 0.0);
  EXPECT_LT(quick, 0.05);
}

}  // namespace

namespace {
TEST_F(WindowTest, DisplayStaysAwakeOnlyWhileTheGameAsks) {
  engine::Display::SetKeepAwake(false);
  platform_->PumpEvents();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  engine::Display::SetKeepAwake(true);
  platform_->PumpEvents();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  engine::Display::SetKeepAwake(false);
  platform_->PumpEvents();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}
}  // namespace

namespace {
// The game's window carries the game's name and icon; an icon that cannot be
// read is one log line, and the window opens all the same.
TEST(GameWindowTest, TitledWithTheGameNameAndShowingItsIcon) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::LogCapture log;
  engine::WindowOptions w = GameWindow(Options{});
  ASSERT_TRUE(engine::Storage::FileExists(w.icon)) << w.icon << " is not in the built resources";
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "missing icon" : "built icon");
    if (broken) w.icon = w.icon.parent_path() / "no such icon.png";
    std::string error;
    auto platform = engine::SdlPlatform::Create(w, error);
    ASSERT_TRUE(platform) << error;
    EXPECT_STREQ(SDL_GetWindowTitle(platform->Window()), "Pass the Party");
    EXPECT_EQ(platform->HasIcon(), !broken);
    EXPECT_EQ(log.Count("Window icon"), broken ? 1 : 0);
  }
}
}  // namespace
