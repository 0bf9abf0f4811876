// The games' hooks for the house rules (games/card_hooks.h): where the card
// presentation and the group layer call them, with what, and how often.
#include "games/card_hooks.h"

#include <gtest/gtest.h>

#include "beach_fixture.h"
#include "engine/clock.h"  // before the group fixture, which uses it
#include "group_fixture.h"

namespace {

using gamestest::BeachTest;
using HookTest = BeachTest;

std::string Name(CardMoment::Phase p) {
  switch (p) {
    case CardMoment::Phase::Coming:
      return "coming";
    case CardMoment::Phase::OnDisplay:
      return "shown";
    case CardMoment::Phase::Leaving:
      return "leaving";
  }
  return "?";
}

// Records what the cardMoment hook is told, in order, as entries like "coming Dare". The hook
// captures this object's address, so the object must stay alive and in place for as long as a card
// can still call it.
class Moments {
 public:
  Moments() {
    CardHooks::Get().cardMoment = [this](const CardMoment& m) {
      seen.push_back(Name(m.phase) + " " + std::string(CardName(m.card)));
      // Copied during the call, so a later change to the label cannot alter what the test
      // compares.
      text = m.cardText ? m.cardText->Committed() : "";
      backSide = m.backSide;
    };
  }
  std::vector<std::string> seen;
  std::string text;
  engine::Node* backSide = nullptr;
};

TEST_F(HookTest, ATwoSidedCardTellsItsThreeMomentsAndItsTextCanBeRewritten) {
  Moments moments;
  // The result is built from the kind and the length of the drawn text, so the "Dare: " prefix
  // below proves that the hook's text reached the card.
  CardHooks::Get().cardText = [](Card c, std::string drawn) {
    return std::string(CardName(c)) + ": " + std::to_string(drawn.size()) + " letters";
  };
  game_->ShowDare(0.0f);
  EXPECT_EQ(moments.seen, std::vector<std::string>{"coming Dare"});
  const std::string& shown = game_->cardText->Committed();
  EXPECT_EQ(shown.rfind("Dare: ", 0), 0u) << shown;
  EXPECT_EQ(moments.text, shown) << "the text is on the card when it is told";
  // The limit must be counted from the rewritten text: "Dare: 40 letters" would need 16.
  EXPECT_EQ(game_->cardText->maxChars, int(engine::Utf8Length(shown)));
  EXPECT_EQ(moments.backSide, game_->backSide);
  Until(GameState::Displaying_Dare);
  game_->HideDare();
  Until(GameState::Idle);
  EXPECT_EQ(moments.seen, (std::vector<std::string>{"coming Dare", "shown Dare", "leaving Dare"}));
}

TEST_F(HookTest, AHurriedCardIsShownOnceAndPictureCardsTellNothing) {
  Moments moments;
  game_->ShowTruth(0.0f);
  Frames(2);
  TapScreen();  // finishes the flip-in at once
  Until(GameState::Displaying_Truth);
  TapScreen();  // sends it away
  Until(GameState::Idle);
  game_->ShowShot(0.0f);
  Until(GameState::Displaying_Shot);
  // Compared only once the Shot card is on display, so a second "shown" from the hurried flip-in
  // or an entry for Shot would fail here.
  EXPECT_EQ(moments.seen,
            (std::vector<std::string>{"coming Truth", "shown Truth", "leaving Truth"}));
}

using HenHookTest = gamestest::GroupTest<HenGameSceneScript>;

TEST_F(HenHookTest, ThePlayersAreToldOnceTheyAreSetWithTheirRowsAndButtons) {
  int calls = 0;
  int players = 0;
  std::vector<std::string> rows;
  std::vector<std::string> buttons;
  CardHooks::Get().playersSet = [&](const PlayersMoment& m) {
    ++calls;
    players = m.players;
    // Rows are indexed by player number, so two players are read from slots 1 and 2.
    for (int k = 1; k <= m.players; ++k) rows.push_back(m.rows[size_t(k)]->name);
    for (auto& b : m.targets->children()) buttons.push_back(b->name);
    // Checked inside the hook, since afterwards the order of the two could not be told.
    EXPECT_EQ(Roster().GetPlayer(1)->name, "Diva") << "the roster is set before";
  };
  PlayJokers(2, {"Diva", "Robot"});
  // Leaves time for a late second call to be counted.
  RunSeconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(players, 2);
  EXPECT_EQ(rows, (std::vector<std::string>{"Player1", "Player2"}));
  EXPECT_EQ(buttons, (std::vector<std::string>{"Diva", "Robot"}));
}

}  // namespace
