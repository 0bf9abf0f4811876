// The text field: focus by a tap, typing and the editing keys at the cursor,
// the composition shown where it will go, and what a field keeps and shows:
// never more than its limit, never a character its font can not draw, never
// wider than its box.
#include "house/text_field.h"

#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/text_input.h"
#include "support/engine_fixture.h"

namespace {
using engine::EditKey;
using engine::TextInput;

// Sets up two fields that differ in how they handle long text: a name on one line, at most 16
// characters and 380 wide, and a card text of up to 110 characters that wraps in its box.
class TextFieldTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    RegisterBehaviours();
    AddLayoutScene("F", R"({"nodes":[
      {"name":"name","position":[600,540,0],"text":{"size":40,"font":"bold","color":"#1E1A33"},
       "button":{"size":[420,88]},
       "behaviours":[{"type":"TextField","fields":{"maxChars":16,"width":380}}]},
      {"name":"card","position":[1400,540,0],"text":{"size":46,"font":"bold","box":[460,500]},
       "button":{"size":[460,500]},
       "behaviours":[{"type":"TextField","fields":{"maxChars":110}}]}]})");
    auto& screen = Open("F");
    auto fields = screen.FindBehaviours<house::TextField>();
    ASSERT_EQ(fields.size(), 2u);
    // Relies on the fields being found in the order of the layout, the name before the card.
    name_ = fields[0];
    card_ = fields[1];
    name_->SetHint("Pirate");
  }
  // What the label draws, with hint, cursor, composition and ellipsis. Text() is what the field
  // keeps, and the tests compare the two.
  std::string Shown(house::TextField* f) { return f->node().Get<engine::TextLabel>()->Committed(); }
  void Type(const std::string& s) {
    TextInput::FeedText(s);
    Frames(1);
  }
  void Key(EditKey k) {
    TextInput::FeedKey(k);
    Frames(1);
  }
  house::TextField *name_ = nullptr, *card_ = nullptr;
};

TEST_F(TextFieldTest, ATapFocusesAndTypingEditsAtTheCursor) {
  Frames(1);
  EXPECT_EQ(Shown(name_), "Pirate") << "empty and unfocused: the hint";
  Type("lost");
  EXPECT_EQ(name_->Text(), "") << "nothing is typed into a field without the focus";
  Tap(600, 540);
  EXPECT_TRUE(name_->Focused());
  Type("Ana");
  Key(EditKey::Home);
  Type("Big ");
  EXPECT_EQ(Shown(name_), "Big |Ana");
  Key(EditKey::End);
  // From "Big Ana|" Backspace leaves "Big An|", Left and Delete leave "Big A|", and "nn" makes
  // "Big Ann|". Right at the end then changes nothing.
  Key(EditKey::Backspace);
  Key(EditKey::Left);
  Key(EditKey::Delete);
  Type("nn");
  Key(EditKey::Right);
  EXPECT_EQ(name_->Text(), "Big Ann");
  EXPECT_EQ(Shown(name_), "Big Ann|");
  Tap(1400, 540);  // the other field takes the focus
  EXPECT_FALSE(name_->Focused());
  EXPECT_EQ(Shown(name_), "Big Ann");
}

TEST_F(TextFieldTest, TheCompositionShowsAtTheCursorUntilItIsCommitted) {
  name_->Focus();
  Type("Zo");
  TextInput::FeedComposition("\u00a8");  // a dead key's diaeresis, waiting for its letter
  Frames(1);
  // The waiting text stands between angle quotes in front of the cursor. It is only shown: Text()
  // below is still "Zo".
  EXPECT_EQ(Shown(name_), "Zo\u2039\u00a8\u203a|");
  EXPECT_EQ(name_->Text(), "Zo");
  // Committed text takes the place of the composition, so the waiting mark must not stay behind.
  Type("\u00eb");
  EXPECT_EQ(Shown(name_), "Zo\u00eb|");
  EXPECT_EQ(TextInput::Composition(), "");
}

TEST_F(TextFieldTest, EnterAndTabSubmitWithoutTypingAndPasteIsOneLine) {
  int submitted = 0;
  name_->Submitted.Add([&](house::TextField&) { ++submitted; });
  name_->Focus();
  TextInput::SetClipboardText("two\nlines");
  TextInput::FeedPaste();
  Frames(1);
  Key(EditKey::Enter);
  Key(EditKey::Tab);
  // The pasted line break has become a space, and neither Enter nor Tab has added a character.
  EXPECT_EQ(name_->Text(), "two lines");
  EXPECT_EQ(submitted, 2);
}

// A name of 200 characters, or with emoji, is cut or shown, never overflowing.
TEST_F(TextFieldTest, LongNamesAreCutAndEmojiLeftOutSoNothingOverflows) {
  name_->Focus();
  engine::LogCapture log;
  Type(std::string(200, 'W'));
  EXPECT_EQ(name_->Text(), std::string(16, 'W')) << "cut to the limit";
  // Uses the name field's own font and size without wrapping, so the widths compare with its 380.
  auto width = [&](const std::string& s) { return engine::Fonts::Measure("bold", 40, s)->x; };
  // Makes sure the text really is too wide; without it the next check could pass with nothing cut.
  EXPECT_GT(width(name_->Text()), 380) << "wider than the field";
  EXPECT_LE(width(Shown(name_)), 380) << Shown(name_);
  // rfind from position 0 matches only at the start. With the focus the end of the text stays in
  // view, where the cursor is.
  EXPECT_EQ(Shown(name_).rfind("\u2026", 0), 0u) << "the end, behind an ellipsis";
  name_->Blur();
  Frames(1);
  EXPECT_LE(width(Shown(name_)), 380) << Shown(name_);
  // Without the focus it is the other way round: the start is shown and the ellipsis, three bytes
  // long, closes it.
  EXPECT_EQ(Shown(name_).substr(Shown(name_).size() - 3), "\u2026");

  name_->SetText("");
  name_->Focus();
  Type("Zo\xc3\xab \xf0\x9f\x8e\x89\xf0\x9f\x8d\xbb!");  // "Zoë 🎉🍻!"
  EXPECT_EQ(name_->Text(), "Zo\xc3\xab !");
  // Two emoji are dropped but only one line is logged for them.
  EXPECT_EQ(log.Count("can not draw"), 1);
}

TEST_F(TextFieldTest, ACardFieldWrapsInItsBoxAndKeepsItsLimit) {
  card_->Focus();
  const std::string text =
      "Sing the chorus of your favourite song while everyone else claps along out of time.";
  // Two copies of 83 characters and a space make 167, so the field has to cut the text at 110.
  Type(text + " " + text);
  EXPECT_EQ(engine::Utf8Length(card_->Text()), 110u);
  // Measures the shown text, cursor included, wrapped at the box's width of 460.
  auto size = engine::Fonts::Measure("bold", 46, Shown(card_), 460);
  ASSERT_TRUE(size);
  EXPECT_LE(size->x, 460);
}

}  // namespace
