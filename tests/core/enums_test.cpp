// The shared names and the screen metrics.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/enums.h"
#include "engine/display.h"

namespace {

TEST(Enums, GamesBecomeGameTypesByNameNotByNumber) {
  EXPECT_EQ(ToGameType(Game::Party), GameType::Party);
  // The casts pin the numbers as well, so a GameType inserted before Party or Hen fails here.
  EXPECT_EQ(int(ToGameType(Game::Party)), 2);
  EXPECT_EQ(ToGameType(Game::Hen), GameType::Hen);
  EXPECT_EQ(int(ToGameType(Game::Hen)), 3);
  EXPECT_EQ(ToGameType(Game::Festival), GameType::Festival);
  EXPECT_EQ(ToGameType(Game::Classic), GameType::Classic);
}

TEST(Enums, TextFormsUsedInPathsAndPictureNames) {
  EXPECT_EQ(GameFolderName(Game::Festival), "festival");
  EXPECT_EQ(VersionPath(GameVersion::None), "");
  EXPECT_EQ(VersionPath(GameVersion::Dirty), "/dirty");
  EXPECT_EQ(VersionPath(GameVersion::Noble), "/noble");
  EXPECT_EQ(LanguageName(Language::nl), "nl");
  EXPECT_EQ(GameModeName(GameMode::Jokers), "Jokers");
  EXPECT_EQ(ParseGameType("None"), GameType::None);
  // An unknown name gives an empty optional, while "None" above is a value of its own.
  EXPECT_FALSE(ParseGameType("Beach2").has_value());
  EXPECT_EQ(CardName(Card::Double), "Double");
  // A number outside the enum gives empty text.
  EXPECT_EQ(CardName(Card(42)), "");
}

TEST(Constants, MetricsOfTwoScreens) {
  auto hd = Constants::Compute(1920, 1080);
  EXPECT_TRUE(hd.widescreen);
  EXPECT_FLOAT_EQ(hd.scale, 1);
  EXPECT_FLOAT_EQ(hd.scaledWidth, 1920);
  EXPECT_FLOAT_EQ(hd.scaledOffset, 0);
  EXPECT_FLOAT_EQ(hd.pixels_per_meter, 60);
  auto wide = Constants::Compute(2400, 1080);
  EXPECT_FALSE(wide.widescreen);
  EXPECT_FLOAT_EQ(wide.scaledWidth, 2400);
  // Half of what the design width lacks: (1920 - 2400) / 2 = -240.
  EXPECT_FLOAT_EQ(wide.scaledOffset, -240);
  auto small = Constants::Compute(1280, 720);
  EXPECT_TRUE(small.widescreen);
  // Design size over screen size: 1080 / 720 = 1.5.
  EXPECT_FLOAT_EQ(small.scale, 1.5f);
  EXPECT_FLOAT_EQ(hd.cardTurningSpeed, 0.0075f);
  EXPECT_FLOAT_EQ(hd.animationTime, 0.5f);
}

TEST(Constants, TakenAtTheFirstReadOnly) {
  const auto& first = Constants::Get();
  // Copied out, because first is a reference and would show a later change on both sides of the
  // comparison.
  float width = first.screenWidth;
  engine::Display::SetSize(2400, 1080);
  EXPECT_FLOAT_EQ(Constants::Get().screenWidth, width);
  // The display size outlives this test, so the design size is put back for the others.
  engine::Display::SetSize(engine::Display::kDesignWidth, engine::Display::kDesignHeight);
}

}  // namespace
