// Own cards in play: by each game's switch the card-text store draws from the
// built-in list, the built-in list with the own texts added, or the own texts
// alone; the draw keeps its passes over the mixed list; an empty own list
// plays the built-in one and says so once.
#include "house/card_mixer.h"

#include <gtest/gtest.h>

#include <set>

#include "content/language_manager.h"
#include "house/house.h"
#include "house/house_settings.h"
#include "house/own_cards.h"

namespace {
using house::CardSource;
using house::HouseSettings;
using house::OwnCards;

class CardMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    house::InstallHouseRules();
    ASSERT_TRUE(OwnCards::Write(Game::Beach, "dare", Language::en, {"Own one.", "Own two."}));
    lm.SwitchGame(Game::Beach);
  }
  size_t BuiltIn(const char* key) {
    HouseSettings::SetCards(Game::Beach, CardSource::BuiltIn);
    house::ReloadCardLists();
    return lm.List(key).size();
  }
  std::multiset<std::string> DrawAll(size_t n) {
    std::multiset<std::string> out;
    for (size_t i = 0; i < n; ++i) out.insert(lm.GetRandomDareString());
    return out;
  }
  LanguageManager& lm = LanguageManager::GetInstance();
};

TEST_F(CardMixerTest, BuiltInMixedAndOwnOnly) {
  const size_t builtIn = BuiltIn("dare");
  ASSERT_GE(builtIn, 60u);

  HouseSettings::SetCards(Game::Beach, CardSource::Mixed);
  house::ReloadCardLists();
  ASSERT_EQ(lm.List("dare").size(), builtIn + 2);
  // One pass over the mixed list: every text once, own ones included, then the reload.
  auto pass = DrawAll(builtIn + 2);
  EXPECT_EQ(pass.count("Own one."), 1u);
  EXPECT_EQ(pass.count("Own two."), 1u);
  EXPECT_EQ(std::set<std::string>(pass.begin(), pass.end()).size(), builtIn + 2);
  EXPECT_EQ(lm.List("dare").size(), builtIn + 2) << "reloaded, mixed again";

  HouseSettings::SetCards(Game::Beach, CardSource::Own);
  house::ReloadCardLists();
  EXPECT_EQ(DrawAll(6), (std::multiset<std::string>{"Own one.", "Own one.", "Own one.", "Own two.",
                                                    "Own two.", "Own two."}));
}

TEST_F(CardMixerTest, OwnOnlyWithoutOwnTextsPlaysTheBuiltInListAndSaysSoOnce) {
  const size_t builtIn = BuiltIn("truth");
  HouseSettings::SetCards(Game::Beach, CardSource::Own);
  house::ReloadCardLists();
  EXPECT_EQ(lm.List("truth").size(), builtIn);
  EXPECT_EQ(house::TakeNotice(Game::Beach, "truth", Language::en),
            "No own TRUTH cards yet: playing the built-in ones.");
  EXPECT_EQ(house::TakeNotice(Game::Beach, "truth", Language::en), "");
  house::ReloadCardLists();  // told once a run, however often the list loads
  EXPECT_EQ(house::TakeNotice(Game::Beach, "truth", Language::en), "");
  EXPECT_EQ(house::TakeNotice(Game::Beach, "dare", Language::en), "") << "it has own texts";
}

TEST_F(CardMixerTest, OtherGamesAndLanguagesKeepTheirOwnLists) {
  HouseSettings::SetCards(Game::Beach, CardSource::Own);
  auto noOwn = [this](const char* what) {
    EXPECT_GE(lm.List("dare").size(), 60u) << what;
    for (auto& e : lm.List("dare")) EXPECT_NE(e.value_or(""), "Own one.") << what;
  };
  lm.switchLanguage(Language::nl);
  noOwn("no Dutch own cards: the built-in Dutch list");
  lm.switchLanguage(Language::en);
  lm.SwitchGame(Game::Classic);
  noOwn("Classic's switch is its own");
}

}  // namespace
