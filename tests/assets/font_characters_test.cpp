// The game's character set (fonts/characters.txt, made with the browser's
// cut-down fonts): every built-in card shows in it, the browser's fonts draw
// all of it, and the own-card editor keeps to it on the desktop too, whose
// Lato has more.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>

#include "content/card_file.h"
#include "content/escapes.h"
#include "engine/fonts.h"
#include "engine/storage.h"
#include "engine/text_input.h"

namespace {
namespace fs = std::filesystem;

std::u32string CharacterSet() {
  auto text =
      engine::Storage::ReadFile(engine::Storage::ResourcesDir() / "fonts" / "characters.txt");
  return text ? engine::Utf8Decode(*text) : std::u32string();
}

TEST(FontCharacters, EveryBuiltInCardTextIsInTheSet) {
  int texts = 0;
  for (auto& e :
       fs::recursive_directory_iterator(engine::Storage::ResourcesDir() / "language_files")) {
    if (e.path().extension() != ".json") continue;
    auto file = engine::Storage::ReadFile(e.path());
    ASSERT_TRUE(file) << e.path();
    auto list = content::ReadCardList(*file, e.path().string());
    if (!list) continue;  // the other texts' files are not card lists
    for (auto& raw : *list) {
      if (!raw) continue;
      // As the game shows it: escapes decoded (\xe9, \u00e9, octal...).
      auto decoded = content::DecodeEscapes(*raw);
      if (!decoded) continue;
      for (char32_t c : engine::Utf8Decode(*decoded)) {
        if (c < 0x20) continue;
        EXPECT_TRUE(engine::Fonts::InCharacterSet(c))
            << e.path() << ": U+" << std::hex << uint32_t(c) << " in " << *raw;
      }
      ++texts;
    }
  }
  EXPECT_GE(texts, 1000);
}

TEST(FontCharacters, TheBrowsersFontsDrawTheWholeSet) {
  const std::u32string set = CharacterSet();
  ASSERT_GE(set.size(), 300u);
  if (!TTF_WasInit()) {
    ASSERT_EQ(TTF_Init(), 0);
  }
  for (const char* face : {"Bold", "Black", "Regular"}) {
    auto file =
        engine::Storage::ResourcesDir() / "fonts" / ("PartySans-" + std::string(face) + ".ttf");
    TTF_Font* f = TTF_OpenFont(file.string().c_str(), 24);
    ASSERT_TRUE(f) << file;
    for (char32_t c : set) {
      if (c < 0x20) continue;
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, Uint32(c))) << face << " U+" << std::hex << uint32_t(c);
    }
    TTF_CloseFont(f);
  }
}

TEST(FontCharacters, TheEditorKeepsToTheSetWhereLatoHasMore) {
  struct Case {
    char32_t c;
    bool typed;
  } cases[] = {
      {U'e', true},           {U'\u00eb', true},  // Latin-1
      {U'\u0151', true},                          // Latin Extended-A (Hungarian)
      {U'\u2019', true},                          // a quote the cards use
      {U'\u03b1', false},                         // Greek: in Lato, not in the set
      {U'\u0416', false},                         // Cyrillic, likewise
      {U'\U0001F389', false},                     // in neither
  };
  for (auto& c : cases)
    EXPECT_EQ(engine::Fonts::Draws("bold", c.c), c.typed) << "U+" << std::hex << uint32_t(c.c);
}

}  // namespace
