// The house rules' switches: off by default, kept in the settings file across
// a restart, a bad stored value read as the default with one log line, and the
// order a tap cycles them in.
#include "house/house_settings.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/storage.h"
#include "engine/tween.h"

namespace {
using house::CardSource;
using house::HouseSettings;

TEST(HouseSettings, EverythingIsOffUntilSwitchedOn) {
  for (Game g : house::kGames) {
    EXPECT_EQ(HouseSettings::Cards(g), CardSource::BuiltIn) << GameName(g);
    EXPECT_EQ(HouseSettings::TimerSeconds(g), 0) << GameName(g);
  }
  EXPECT_FALSE(HouseSettings::NamePlayers());
  EXPECT_FALSE(HouseSettings::EasyRead());
  // Carries the stored switch over to the tween runner's static flag, which has to stay off when
  // easy reading is off.
  HouseSettings::Apply();
  EXPECT_FALSE(engine::TweenRunner::reducedMotion);
}

TEST(HouseSettings, SwitchesSurviveARestartNextToTheWrittenSettings) {
  engine::Settings::Set("readdisclaimer", "1");
  HouseSettings::SetCards(Game::Hen, CardSource::Own);
  HouseSettings::SetCards(Game::Beach, CardSource::Mixed);
  HouseSettings::SetTimerSeconds(Game::Festival, 60);
  HouseSettings::SetNamePlayers(true);
  HouseSettings::SetEasyRead(true);
  EXPECT_TRUE(engine::TweenRunner::reducedMotion) << "in effect at once";
  engine::Settings::Reload();  // as the next run reads the file
  EXPECT_EQ(HouseSettings::Cards(Game::Hen), CardSource::Own);
  EXPECT_EQ(HouseSettings::Cards(Game::Beach), CardSource::Mixed);
  // Party was never set, so a switch stored for one game must not show up in another.
  EXPECT_EQ(HouseSettings::Cards(Game::Party), CardSource::BuiltIn);
  EXPECT_EQ(HouseSettings::TimerSeconds(Game::Festival), 60);
  EXPECT_TRUE(HouseSettings::NamePlayers());
  EXPECT_TRUE(HouseSettings::EasyRead());
  // A setting that is not a house rule shares the file and has to come through unharmed.
  EXPECT_EQ(engine::Settings::Get("readdisclaimer").value_or(""), "1");
  auto text = engine::Storage::ReadFile(engine::Storage::SettingsFile());
  ASSERT_TRUE(text);
  // Pins the keys and values as they stand in the file, numbers written as strings too. A renamed
  // key would make a player's stored choice read as the default.
  EXPECT_NE(text->find("\"house-cards-hen\": \"own\""), std::string::npos) << *text;
  EXPECT_NE(text->find("\"house-timer-festival\": \"60\""), std::string::npos) << *text;
}

TEST(HouseSettings, AValueThatIsNoChoiceReadsAsTheDefaultAndIsLoggedOnce) {
  // A proper number, but not one of the choices 0, 30, 60 and 90, so being readable is not enough.
  engine::Settings::Set("house-timer-beach", "45");
  engine::Settings::Set("house-cards-beach", "all of them");
  engine::Settings::Set("house-easy-read", "yes");
  // Starts before the first read, since a bad value is reported only then.
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(HouseSettings::TimerSeconds(Game::Beach), 0);
    EXPECT_EQ(HouseSettings::Cards(Game::Beach), CardSource::BuiltIn);
    EXPECT_FALSE(HouseSettings::EasyRead());
  }
  // Nine reads of three bad values give three lines: one for each value, not one for each read.
  EXPECT_EQ(log.Count("is not one of its values"), 3);
  HouseSettings::SetTimerSeconds(Game::Beach, 45);  // not a choice either: off
  // The setter stores the default in place of the bad value, so the file never gets the 45.
  EXPECT_EQ(engine::Settings::Get("house-timer-beach").value_or(""), "0");
}

TEST(HouseSettings, ATapCyclesThroughTheChoices) {
  EXPECT_EQ(HouseSettings::Next(CardSource::BuiltIn), CardSource::Mixed);
  EXPECT_EQ(HouseSettings::Next(CardSource::Mixed), CardSource::Own);
  EXPECT_EQ(HouseSettings::Next(CardSource::Own), CardSource::BuiltIn);
  std::vector<int> seen;
  // The value is stored before it moves on, so the list starts with 0, and the fifth entry shows
  // the step from 90 back to 0.
  for (int t = 0, i = 0; i < 5; ++i, t = HouseSettings::NextTimer(t)) seen.push_back(t);
  EXPECT_EQ(seen, (std::vector<int>{0, 30, 60, 90, 0}));
  // A value outside the cycle goes to off and not to the nearest choice.
  EXPECT_EQ(HouseSettings::NextTimer(45), 0);
}

}  // namespace
