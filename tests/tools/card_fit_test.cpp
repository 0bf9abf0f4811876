// Every shipped card text fits the text side of its card, set as the game sets
// it, as written and in the easy-to-read mode (assets/STYLE.md).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/card_file.h"
#include "content/escapes.h"
#include "engine/fonts.h"
#include "engine/storage.h"

namespace fs = std::filesystem;

namespace {
// How a card sets its text: as written (Lato Bold 46 in 460 x 500), and in
// the easy-to-read mode (1.3 times as large, 60, in the 528 x 576 box its
// high-contrast side leaves).
struct Setting {
  const char* name;
  int fontSize, boxWidth, boxHeight;
};
constexpr Setting kSettings[] = {{"written", 46, 460, 500}, {"easy to read", 60, 528, 576}};

TEST(CardFit, EveryCardTextFitsItsBoxInBothModes) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const char* src = std::getenv("PG_SOURCE_DIR");
  fs::path folder = fs::path(src ? src : ".") / "assets/language_files";
  for (const Setting& set : kSettings) {
    TTF_Font* font = TTF_OpenFont(engine::Fonts::PathOf("bold").string().c_str(), set.fontSize);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    int checked = 0;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
      if (e.path().extension() != ".json" || e.path().parent_path().filename() == "other") continue;
      auto list = content::ReadCardList(*engine::Storage::ReadFile(e.path()), e.path().string());
      ASSERT_TRUE(list) << e.path();
      for (auto& entry : *list) {
        ASSERT_TRUE(entry) << e.path() << ": an entry that is not a text";
        auto text = content::DecodeEscapes(*entry);
        ASSERT_TRUE(text) << *entry;
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text->c_str(),
                                                        SDL_Color{0, 0, 0, 255}, set.boxWidth);
        ASSERT_NE(s, nullptr) << *text;
        EXPECT_LE(s->w, set.boxWidth)
            << set.name << ", " << fs::relative(e.path(), folder) << ": a word too wide: " << *text;
        EXPECT_LE(s->h, set.boxHeight)
            << set.name << ", " << fs::relative(e.path(), folder) << ": too tall: " << *text;
        SDL_FreeSurface(s);
        ++checked;
      }
    }
    EXPECT_GT(checked, 1000);
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
