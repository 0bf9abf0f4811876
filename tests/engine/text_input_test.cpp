// Typed text: what a field with the focus receives in a frame, the focus
// itself, the clipboard, the scripted commands that type, and UTF-8 by code
// point; fonts that measure as the renderer draws; dialogs added to a live
// screen; tweens under reduced motion.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/fonts.h"
#include "engine/layout.h"
#include "engine/script.h"
#include "engine/storage.h"
#include "engine/text_input.h"
#include "engine/tween.h"
#include "support/engine_fixture.h"

namespace {
using engine::EditKey;
using engine::TextInput;
using Kind = TextInput::Event::Kind;

// Puts a frame's events on one line so a single comparison checks kind, order and grouping. Text
// appears in quotes and a key as its EditKey number, so typing Anna and then Backspace gives
// 'Anna' key0. The expected strings therefore depend on the order of the EditKey values.
std::string Describe(const std::vector<TextInput::Event>& events) {
  std::string out;
  for (auto& e : events) {
    if (!out.empty()) out += " ";
    out += e.kind == Kind::Text ? "'" + e.text + "'" : "key" + std::to_string(int(e.key));
  }
  return out;
}

TEST(TextInput, AFrameHoldsWhatArrivedInOrderUntilItEnds) {
  TextInput::FeedText("Ann");
  TextInput::FeedText("a");  // typed in one frame: one piece of text
  TextInput::FeedKey(EditKey::Backspace);
  // The key event in between keeps this text from joining the earlier piece, so a field can apply
  // the Backspace at the right point.
  TextInput::FeedText("é");
  EXPECT_EQ(Describe(TextInput::Events()), "'Anna' key0 'é'");
  TextInput::EndFrame();
  EXPECT_TRUE(TextInput::Events().empty());
}

TEST(TextInput, OneFieldHoldsTheFocusAndItsComposition) {
  // Only the addresses matter: the focus is held under a pointer, and the values are never used.
  int a = 0, b = 0;
  TextInput::Focus(&a);
  TextInput::FeedComposition("ni");
  EXPECT_EQ(TextInput::Composition(), "ni");
  TextInput::Focus(&b);  // taken away: the half-typed word goes with the old field
  EXPECT_TRUE(TextInput::HasFocus(&b));
  EXPECT_FALSE(TextInput::HasFocus(&a));
  EXPECT_EQ(TextInput::Composition(), "");
  // Release has to compare the pointer with the holder. Otherwise a field destroyed late would
  // take the focus from the one that followed it.
  TextInput::Release(&a);  // a no longer holds it: nothing happens
  EXPECT_TRUE(TextInput::Wanted());
  TextInput::FeedComposition("ka");
  TextInput::FeedText("\xe3\x81\x8b");  // committed: the composition is done
  EXPECT_EQ(TextInput::Composition(), "");
  TextInput::Release(&b);
  EXPECT_FALSE(TextInput::Wanted());
}

TEST(TextInput, PasteTypesTheClipboardOfThePlatformOrItsOwn) {
  // No platform clipboard is installed in this test yet, so the text is kept in memory and the
  // paste reads it back from there.
  TextInput::SetClipboardText("from memory");
  TextInput::FeedPaste();
  std::string platform = "from the system";
  std::string given;
  TextInput::SetClipboard([&] { return platform; }, [&](const std::string& s) { given = s; });
  // A key between the two pastes keeps them as separate events, since text arriving back to back
  // in one frame is joined.
  TextInput::FeedKey(EditKey::End);
  TextInput::FeedPaste();
  TextInput::SetClipboardText("copied");
  EXPECT_EQ(given, "copied");
  EXPECT_EQ(Describe(TextInput::Events()), "'from memory' key5 'from the system'");
}

TEST(TextInput, Utf8ByCodePointRoundTripsAndReplacesBadBytes) {
  // Ten bytes make six code points: c3 ab is the two-byte U+00EB and f0 9f 8e 89 the four-byte
  // U+1F389.
  const std::string text = "Zo\xc3\xab \xf0\x9f\x8e\x89!";  // "Zoë 🎉!"
  std::u32string chars = engine::Utf8Decode(text);
  EXPECT_EQ(chars, (std::u32string{U'Z', U'o', U'\u00eb', U' ', U'\U0001F389', U'!'}));
  EXPECT_EQ(engine::Utf8Encode(chars), text);
  // The byte ff can't occur in UTF-8, and the final c3 lacks its second byte. Each becomes one
  // U+FFFD, and decoding goes on with the b after the first. The literal is split because b is a
  // hex digit and would be read as part of the \xff escape.
  EXPECT_EQ(engine::Utf8Decode("a\xff"
                               "b\xc3"),
            (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
}

// ---------------------------------------------------------------- scripts
// Logs what the focused "field" gets each frame.
class Typist : public engine::Behaviour {
 public:
  void Start() override { TextInput::Focus(this); }
  // Writes nothing in a frame without input, so the log holds just the frames in which something
  // arrived. A composition is logged again in each frame it stays open.
  void Update() override {
    if (!TextInput::Events().empty()) engine::Log::Write("got " + Describe(TextInput::Events()));
    if (!TextInput::Composition().empty())
      engine::Log::Write("composing " + TextInput::Composition());
  }
  // The focus is kept outside this object, so it must be given up here or it would still refer to
  // a destroyed behaviour.
  ~Typist() override { TextInput::Release(this); }
};

class TypingScript : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The layout names the behaviour by this string, so it is registered before the scene is
    // opened.
    engine::Layout::RegisterBehaviour("Typist", [] { return std::make_unique<Typist>(); });
    AddLayoutScene("T", R"({"nodes":[{"name":"typist","behaviours":[{"type":"Typist"}]}]})");
    Open("T");
  }
  // Returns -1 when the script does not load, and otherwise the runner's result: 0 for success, 1
  // when a line fails. The callback advances the engine by one frame and returns false once a quit
  // is requested.
  int Run(const std::string& script, std::string* loadError = nullptr) {
    engine::ScriptRunner r(
        *engine_,
        [this] {
          engine_->RunFrame(testsupport::kFrame);
          return !engine_->QuitRequested();
        },
        testsupport::kFrame);
    std::string err;
    if (!r.Load(script, &err)) {
      if (loadError) *loadError = err;
      return -1;
    }
    return r.Run();
  }
};

TEST_F(TypingScript, TypeKeysComposeAndPasteReachTheFieldOneFrameEach) {
  // Eight commands give six log lines: the empty compose ends the composition and clipboard only
  // stores text, so neither shows the field anything.
  ASSERT_EQ(Run("type \"Hello there\"\nkey backspace\ncompose ni\ncompose \"\"\n"
                "clipboard \"pasted text\"\nkey paste\nkey enter\nkey home\n"),
            0);
  EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"got 'Hello there'", "got key0", "composing ni",
                                                    "got 'pasted text'", "got key6", "got key4"}));
}

TEST_F(TypingScript, EveryEditKeyHasItsNameAndOthersAreErrors) {
  ASSERT_EQ(Run("key delete\nkey left\nkey right\nkey end\nkey tab\n"), 0);
  EXPECT_EQ(log_.Lines(),
            (std::vector<std::string>{"got key1", "got key2", "got key3", "got key5", "got key7"}));
  EXPECT_EQ(Run("key f5\n"), 1);  // a line that does not run fails the run
  std::string error;
  // A missing argument is found while loading, so no line runs, whereas the unknown key name above
  // loads and fails only when reached.
  EXPECT_EQ(Run("type\n", &error), -1);
  EXPECT_NE(error.find("wrong number of arguments to 'type'"), std::string::npos) << error;
}

// ---------------------------------------------------------------- fonts
TEST(Fonts, MeasureWrapsAsTheCardIsSetAndEmojiAreNotDrawn) {
  // Without a width the text stays on one line, which makes its height the unit for the wrapped
  // check below.
  auto one = engine::Fonts::Measure("bold", 46, "Truth");
  auto wrapped = engine::Fonts::Measure("bold", 46, "Truth or dare, the choice is all yours", 300);
  ASSERT_TRUE(one && wrapped);
  EXPECT_GT(one->x, 0);
  EXPECT_LE(wrapped->x, 300);
  EXPECT_GE(wrapped->y, 2 * one->y);  // more than one line
  EXPECT_TRUE(engine::Fonts::Draws("bold", U'\u00eb'));
  EXPECT_FALSE(engine::Fonts::Draws("bold", U'\U0001F389'));
  EXPECT_FALSE(engine::Fonts::Measure("comic", 46, "x"));
}

// ---------------------------------------------------------------- dialogs
class Greeter : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override { b.Object("line", line); }
  // Uses line unchecked, so binding must have succeeded before Start runs. The value 42 is a
  // marker that shows Start ran.
  void Start() override { line->position.x = 42; }
  engine::Node* line = nullptr;
};

class AddToScreenTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    engine::Layout::RegisterBehaviour("Greeter", [] { return std::make_unique<Greeter>(); });
    dir_ = testsupport::FreshTempDir("dialogs");
    std::filesystem::create_directories(dir_ / "layouts");
    // The resources directory is shared by the whole process, so it is saved here and put back in
    // TearDown for the tests that follow.
    saved_ = engine::Storage::ResourcesDir();
    engine::Storage::SetResourcesDir(dir_);
    AddLayoutScene("T", R"({"nodes":[{"name":"table"}]})");
  }
  void TearDown() override { engine::Storage::SetResourcesDir(saved_); }
  void Write(const std::string& file, const std::string& text) {
    ASSERT_TRUE(engine::Storage::WriteFileAtomic(dir_ / file, text));
  }
  std::filesystem::path dir_, saved_;
};

TEST_F(AddToScreenTest, ADialogJoinsTheLiveScreenAndStartsWithTheNextFrame) {
  Write("layouts/hello.json",
        R"({"nodes":[{"name":"dialog","children":[{"name":"line"}],
            "behaviours":[{"type":"Greeter"}]}]})");
  engine::Screen& screen = Open("T");
  std::string error;
  engine::Node* added =
      engine::Layout::AddToScreen(screen, *screen.FindNode("table"), "layouts/hello.json", &error);
  ASSERT_NE(added, nullptr) << error;
  EXPECT_EQ(added->name, "dialog");
  EXPECT_EQ(added->parent(), screen.FindNode("table"));
  Frames(1);
  EXPECT_EQ(added->FindChild("line")->position.x, 42);
}

TEST_F(AddToScreenTest, ABrokenDialogAddsNothingAndSaysWhy) {
  // This dialog has no child named line, so Greeter's binding can't be met. The error must name
  // both the file and the missing object.
  Write("layouts/broken.json",
        R"({"nodes":[{"name":"dialog","behaviours":[{"type":"Greeter"}]}]})");
  engine::Screen& screen = Open("T");
  // Counted before the failed calls, to show that no half-built dialog stays under the root.
  const size_t before = screen.Root().children().size();
  std::string error;
  EXPECT_EQ(engine::Layout::AddToScreen(screen, screen.Root(), "layouts/broken.json", &error),
            nullptr);
  EXPECT_NE(error.find("layouts/broken.json"), std::string::npos) << error;
  EXPECT_NE(error.find("line"), std::string::npos) << error;
  EXPECT_EQ(screen.Root().children().size(), before);
  EXPECT_EQ(engine::Layout::AddToScreen(screen, screen.Root(), "layouts/none.json", &error),
            nullptr);
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// ---------------------------------------------------------------- motion
TEST(ReducedMotion, ACardStandsInPlaceAndChangesSidesAtTheSameMoments) {
  engine::Time::Reset();
  engine::TweenRunner::reducedMotion = true;
  engine::TweenRunner tweens;
  engine::Node front("front"), back("back");
  front.position.x = back.position.x = 2900;
  back.scale.y = 0;
  double inAt = -1;
  // A flip-in as the card presentation runs it: move in, close the front, open the back.
  tweens.MoveTo(front, engine::Axis::X, 960, 0.5f, 0, engine::Ease::InOutExpo);
  tweens.MoveTo(back, engine::Axis::X, 960, 0.5f, 0, engine::Ease::InOutExpo);
  // The last two numbers are duration and delay: the front closes from 0.5 s to 1.0 s, and the
  // back opens from 1.0 s to 1.5 s.
  tweens.ScaleTo(front, engine::Axis::Y, 0, 0.5f, 0.5f, engine::Ease::Linear);
  tweens.ScaleTo(back, engine::Axis::Y, 1, 0.5f, 1.0f, engine::Ease::Linear,
                 [&] { inAt = engine::Time::Now(); });
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine::Time::Advance(1.0 / 60.0);
      tweens.Step();
    }
  };
  frames(1);
  EXPECT_FLOAT_EQ(front.position.x, 960);  // no flight: in place at once
  EXPECT_FLOAT_EQ(back.position.x, 960);
  frames(44);  // 0.75 s: the front closes only as its time runs out
  // At 45 frames a plain linear tween would be at 0.5, halfway through closing.
  EXPECT_FLOAT_EQ(front.scale.y, 1);
  EXPECT_FLOAT_EQ(back.scale.y, 0);
  frames(17);  // 1.03 s: front gone, the text side open, no flip between
  EXPECT_FLOAT_EQ(front.scale.y, 0);
  EXPECT_FLOAT_EQ(back.scale.y, 1);
  // The back already looks finished after 62 frames, but its completion waits for frame 90, so
  // code chained to it keeps its timing.
  EXPECT_LT(inAt, 0);
  frames(28);
  EXPECT_NEAR(inAt, 1.5, 1e-6);  // the completion keeps its time
  // The flag is static and applies to every runner, so leaving it set would make tweens in later
  // tests jump too.
  engine::TweenRunner::reducedMotion = false;
}

}  // namespace
