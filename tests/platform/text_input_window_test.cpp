// Typing in the window: SDL's text input is on only while a field holds the
// focus; then typed and composed text, the editing keys (repeating while held)
// and Ctrl+V with the system clipboard reach engine::TextInput. Runs on SDL's
// dummy video driver.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/sdl_platform.h"
#include "engine/text_input.h"

namespace {
using engine::EditKey;
using engine::TextInput;

class TextInputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    TextInput::Reset();
    std::string error;
    platform_ = engine::SdlPlatform::Create(engine::WindowOptions{}, error);
    ASSERT_TRUE(platform_) << error;
  }
  void TearDown() override {
    platform_.reset();
    TextInput::Reset();
    engine::Input::Reset();
  }
  void Text(const char* utf8, Uint32 type = SDL_TEXTINPUT) {
    SDL_Event e{};
    e.type = type;
    SDL_strlcpy(type == SDL_TEXTINPUT ? e.text.text : e.edit.text, utf8, sizeof e.text.text);
    platform_->HandleEvent(e);
  }
  void Key(SDL_Keycode k, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    platform_->HandleEvent(e);
  }
  std::unique_ptr<engine::SdlPlatform> platform_;
  int field_ = 0;
};

TEST_F(TextInputWindowTest, TextInputIsOnOnlyWhileAFieldHoldsTheFocus) {
  platform_->PumpEvents();
  EXPECT_FALSE(SDL_IsTextInputActive());
  Text("lost");
  Key(SDLK_BACKSPACE);
  EXPECT_TRUE(TextInput::Events().empty()) << "no field, no typing";
  TextInput::Focus(&field_);
  platform_->PumpEvents();
  EXPECT_TRUE(SDL_IsTextInputActive());
  TextInput::Release(&field_);
  platform_->PumpEvents();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TextInputWindowTest, TypedComposedAndPastedTextAndTheEditingKeysArrive) {
  TextInput::Focus(&field_);
  platform_->PumpEvents();
  Text("Zo");
  Text("\xc2\xa8", SDL_TEXTEDITING);
  EXPECT_EQ(TextInput::Composition(), "\xc2\xa8");
  Text("\xc3\xab");
  EXPECT_EQ(TextInput::Composition(), "");
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE, KMOD_NONE, 1);  // held down: it repeats
  Key(SDLK_LEFT);
  Key(SDLK_RETURN);
  TextInput::SetClipboardText("from the clipboard");  // the system's, through SDL
  Key(SDLK_v, KMOD_LCTRL);
  Key(SDLK_ESCAPE, KMOD_NONE, 1);  // a held Escape is still one press
  ASSERT_EQ(TextInput::Events().size(), 6u);
  EXPECT_EQ(TextInput::Events()[0].text, "Zo\xc3\xab");
  EXPECT_EQ(TextInput::Events()[1].key, EditKey::Backspace);
  EXPECT_EQ(TextInput::Events()[2].key, EditKey::Backspace);
  EXPECT_EQ(TextInput::Events()[3].key, EditKey::Left);
  EXPECT_EQ(TextInput::Events()[4].key, EditKey::Enter);
  EXPECT_EQ(TextInput::Events()[5].text, "from the clipboard");
  EXPECT_FALSE(engine::Input::EscapePressed());
}

}  // namespace
