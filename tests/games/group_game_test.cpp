// Hen, Festival and Party: the same rules on three tables. Each test runs on
// every screen; the group layer's own rules (the character choice, the target
// buttons, the joker consequences) are checked through them. Party has no
// Shots mode, so the Shots-mode cases skip it.
#include <gtest/gtest.h>

#include "dice_helpers.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <tuple>

#include "content/language_manager.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/storage.h"
#include "group_fixture.h"

namespace {

using engine::Input;
using gamestest::GroupTest;

template <typename Game>
class GroupGameTest : public GroupTest<Game> {};
using Games = ::testing::Types<HenGameSceneScript, FestivalGameSceneScript, PartyGameSceneScript>;
TYPED_TEST_SUITE(GroupGameTest, Games);

TYPED_TEST(GroupGameTest, EachFaceShowsItsCardInShotsMode) {
  if constexpr (TestFixture::kJokersOnly) GTEST_SKIP() << "no Shots mode";
  using State = typename TestFixture::State;
  this->PlayShots();
  for (Card c : {Card::Truth, Card::Dare, Card::Go, Card::Battle, Card::Trouble, Card::Double}) {
    this->StopDieOn(this->FaceOf(c));
    const CardKind* k = this->game_->CardUp();
    ASSERT_NE(k, nullptr) << CardName(c);
    EXPECT_EQ(k->card, c);
    EXPECT_EQ(this->S(), this->game_->StateOf(k->card, CardPhase::In)) << CardName(c);
    ASSERT_GE(this->Until(State(this->game_->StateOf(k->card, CardPhase::OnDisplay))), 0.0)
        << CardName(c);
    if (c == Card::Double) {
      this->RunSeconds(1.1);
      this->game_->dareButton->Released.Raise(*this->game_->dareButton);
      k = this->game_->Cards().Find(Card::Dare);
      ASSERT_GE(this->Until(State(this->game_->StateOf(k->card, CardPhase::OnDisplay))), 0.0);
    }
    this->TapTable();
    ASSERT_GE(this->Until(State::Idle), 0.0) << CardName(c);
  }
  EXPECT_EQ(PlayerManager::GetInstance().GetGameMode(), GameMode::Shots);
}

// The die is locked through the set-up dialogs and comes free a second after
// the shots choice or the completed character choice; a release on a dialog
// button never throws it.
TYPED_TEST(GroupGameTest, TheDieIsLockedUntilThePlayersAreReady) {
  if constexpr (TestFixture::kJokersOnly) GTEST_SKIP() << "no Shots mode";
  int throws = 0;
  this->dice_->DiceThrown.Add([&](DiceSwipeControl&, const DiceEventArgs&) { ++throws; });
  this->RunSeconds(2.0);
  EXPECT_FALSE(this->dice_->isDiceThrowable) << "locked on the mode choice";
  this->TapTable();
  ASSERT_TRUE(this->TapNode("jokersButton"));
  this->RunSeconds(0.3);
  ASSERT_TRUE(this->TapNode("MoreButton"));
  ASSERT_TRUE(this->TapNode("NumberOfPlayersDoneButton"));
  this->RunSeconds(2.0);
  EXPECT_FALSE(this->dice_->isDiceThrowable) << "locked on the character choice";
  ASSERT_TRUE(this->TapNode("Pirate"));
  ASSERT_TRUE(this->TapNode("Robot"));
  EXPECT_EQ(this->S(), TestFixture::State::Idle);
  this->RunSeconds(0.9);
  EXPECT_FALSE(this->dice_->isDiceThrowable);
  this->RunSeconds(0.2);
  EXPECT_TRUE(this->dice_->isDiceThrowable);
  EXPECT_EQ(throws, 0);

  this->Reopen();
  this->PlayShots();
  EXPECT_TRUE(this->dice_->isDiceThrowable) << "a second after the shots choice";
  EXPECT_EQ(throws, 0);
}

// The character prompt: a pick joins group 1 while it has fewer than its half
// (the larger half), else group 2, so the groups always end at those sizes;
// an un-picked tile frees its group's place, and when picked again takes the
// group of that moment. The group sound plays at each switch of the prompt
// but not when the first prompt replaces the initial text, and under the
// prompt the count of picks the group has left.
using HenChoiceTest = GroupTest<HenGameSceneScript>;
TEST_F(HenChoiceTest, GroupsFollowTheCountOfPicks) {
  struct Case {
    int players;
    std::vector<std::string> taps;  // a name tapped twice is un-picked
    std::vector<int> groups;        // of the players as set, in tile order
    int groupClips;
  };
  const Case cases[] = {
      // The single pick completes the choice; the prompt has moved on to
      // group 2's as it did, with its sound.
      {1, {"Pirate"}, {1}, 1},
      {4, {"Pirate", "Unicorn", "Rocker", "Diva"}, {1, 1, 2, 2}, 1},
      {5, {"Pirate", "Unicorn", "Rocker", "Diva", "Wizard"}, {1, 1, 1, 2, 2}, 1},
      // Three picked; un-picking one keeps group 2's prompt, a second brings
      // back group 1's (a sound), the next pick is in group 1 (a sound).
      {4,
       {"Pirate", "Unicorn", "Rocker", "Rocker", "Unicorn", "Diva", "Wizard", "Cowboy"},
       {1, 1, 2, 2},
       3},
      // Group 1's Pirate let go once group 2 has begun: the next pick fills
      // group 1 again, not a third place in group 2 (Unicorn alone against
      // three before).
      {4, {"Pirate", "Unicorn", "Rocker", "Pirate", "Diva", "Wizard"}, {1, 2, 1, 2}, 3},
      {6,
       {"Pirate", "Unicorn", "Rocker", "Diva", "Unicorn", "Wizard", "Cowboy", "Mermaid"},
       {1, 1, 2, 1, 2, 2},
       3},
  };
  for (const auto& c : cases) {
    Reopen();
    ASSERT_TRUE(TapNode("jokersButton"));
    RunSeconds(0.3);
    for (int i = 1; i < c.players; ++i) ASSERT_TRUE(TapNode("MoreButton"));
    ASSERT_TRUE(TapNode("NumberOfPlayersDoneButton"));
    RunSeconds(0.3);
    EXPECT_NE(game_->chooseCharactersTextMesh->Committed(), "Choose your characters");
    EXPECT_EQ(game_->pickCount->Committed(), std::to_string((c.players + 1) / 2) + " more to pick");
    for (auto& name : c.taps) {
      ASSERT_TRUE(TapNode(name)) << name;
      Frames(1);
      // A picked tile shows its group's badge; a released one none.
      for (auto* t : game_->characters) {
        engine::Node* badge = t->node().FindChild("groupBadge");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeSelf(), t->chosen) << t->character;
        if (t->chosen) {
          EXPECT_EQ(badge->Get<engine::Sprite>()->CurrentName(),
                    "badge" + std::to_string(t->group));
        }
      }
      if (S() == HenGameState::Idle) break;
    }
    Frames(1);
    auto sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GroupClip"), c.groupClips)
        << c.players << " players";
    std::vector<int> groups;
    for (int k = 1; k <= c.players; ++k)
      if (Player* p = Roster().GetPlayer(k)) groups.push_back(p->group);
    EXPECT_EQ(groups, c.groups) << c.players << " players";
    EXPECT_EQ(Roster().GetCurrentPlayerInt(), 1);
    EXPECT_EQ(S(), HenGameState::Idle);
  }
}

// A double tap on START: the second tap lands on the character tile that
// takes START's place, and a dialog that has just opened takes no press in
// its first quarter of a second, so no character is picked.
TEST_F(HenChoiceTest, ADoubleTapOnStartPicksNoCharacter) {
  ASSERT_TRUE(TapNode("jokersButton"));
  RunSeconds(0.3);
  engine::Node* start = OnScreen("NumberOfPlayersDoneButton");
  ASSERT_NE(start, nullptr);
  glm::vec2 at = engine::Input::ToTopLeft(engine_->Live()->ScreenPointOf(*start));
  Tap(at.x, at.y);
  Frames(4);
  Tap(at.x, at.y);
  Frames(1);
  for (auto* c : game_->characters) EXPECT_FALSE(c->chosen) << c->character;
  RunSeconds(0.3);
  Tap(at.x, at.y);  // later, the same place picks the tile there
  Frames(1);
  int picked = 0;
  for (auto* c : game_->characters) picked += c->chosen;
  EXPECT_EQ(picked, 1);
}

// While a card or a dialog is up, every player's avatar and joker count stays
// in view at the game's most players: nothing drawn after a player's row (the
// tree's order is the drawing order) covers it.
TYPED_TEST(GroupGameTest, EveryPlayerStaysInViewUnderCardsAndDialogs) {
  using State = typename TestFixture::State;
  const int players = int(this->game_->playerRows.size()) - 1;
  this->PlayJokers(players);
  auto covered = [this, players](const std::string& what) {
    engine::Screen& screen = *this->engine_->Live();
    std::vector<engine::Node*> order;
    screen.Root().Walk([&](engine::Node& n) { order.push_back(&n); });
    for (int k = 1; k <= players; ++k) {
      engine::Node* row = this->game_->playerRows[size_t(k)];
      ASSERT_TRUE(row->ActiveInHierarchy()) << what << ": row " << k;
      glm::vec2 lo, hi;
      screen.ScreenRectOf(*row, lo, hi);
      auto at = std::find(order.begin(), order.end(), row);
      for (auto it = at + 1; it != order.end(); ++it) {
        engine::Node& n = **it;
        bool inRow = false;
        for (const engine::Node* up = &n; up && !inRow; up = up->parent()) inRow = up == row;
        if (!n.ActiveInHierarchy() || inRow) continue;
        auto* sprite = n.Get<engine::Sprite>();
        auto* label = n.Get<engine::TextLabel>();
        if (!(sprite && sprite->enabled) && !(label && !label->Committed().empty())) continue;
        glm::vec2 a, b;
        screen.ScreenRectOf(n, a, b);
        const bool overlaps = a.x < hi.x && b.x > lo.x && a.y < hi.y && b.y > lo.y;
        EXPECT_FALSE(overlaps) << what << ": '" << n.name << "' covers player " << k;
      }
    }
  };
  for (Card c : {this->TruthKind(), Card::Go, Card::Battle, Card::Trouble, Card::Double}) {
    this->StopDieOn(this->FaceOf(c));
    ASSERT_GE(this->Until(this->Shown(c)), 0.0) << CardName(c);
    covered(std::string(CardName(c)) + " on display");
    this->TapTable();
    this->RunSeconds(1.5);
    if (this->S() == State::ChooseLosingPlayer || this->S() == State::ChooseLosingGroup) {
      covered(std::string(CardName(c)) + "'s losing dialog");
      ASSERT_TRUE(this->TapNode(this->S() == State::ChooseLosingGroup ? "group1Button" : "Pirate"));
    }
    ASSERT_GE(this->Until(State::Idle), 0.0) << CardName(c);
    this->RunSeconds(1.1);
  }
}

// The help page over a group game is the page of the mode in play: Shots
// before a mode is chosen, then the chosen mode's (Party: jokers always).
TYPED_TEST(GroupGameTest, TheHelpPageIsTheModeInPlay) {
  auto page = [this] {
    EXPECT_TRUE(this->TapNode("gameHelpButton"));
    engine::Node* p = this->engine_->Live()->FindOnScreen("gameHelp");
    std::string name = p ? p->template Get<engine::Sprite>()->CurrentName() : "";
    EXPECT_TRUE(this->TapNode("gameHelpClose"));
    this->Frames(1);
    return name;
  };
  const std::string game = TestFixture::kJokersOnly                        ? "party"
                           : std::is_same_v<TypeParam, HenGameSceneScript> ? "hen"
                                                                           : "festival";
  if (!TestFixture::kJokersOnly) {
    EXPECT_EQ(page(), "help_" + game + "_shots_en");
  }
  this->PlayJokers(3);
  EXPECT_EQ(page(), "help_" + game + "_jokers_en");
  EXPECT_EQ(this->S(), TestFixture::State::Idle) << "the game as it was";
}

// Both rules for every number of players.
TEST(TargetButtons, PlacesForEveryNumberOfPlayers) {
  using P = std::vector<glm::vec2>;
  // Every row centred, players in order left to right; two rows once they do
  // not fit in one, the smaller half above.
  const P three[7] = {
      {},
      {{0, 0}},
      {{-170, 0}, {170, 0}},
      {{-340, 0}, {0, 0}, {340, 0}},
      {{-170, 75}, {170, 75}, {-170, -265}, {170, -265}},
      {{-170, 75}, {170, 75}, {-340, -265}, {0, -265}, {340, -265}},
      {{-340, 75}, {0, 75}, {340, 75}, {-340, -265}, {0, -265}, {340, -265}},
  };
  const P four[9] = {
      {},
      {{0, 0}},
      {{-170, 0}, {170, 0}},
      {{-340, 0}, {0, 0}, {340, 0}},
      {{-510, 0}, {-170, 0}, {170, 0}, {510, 0}},
      {{-170, 75}, {170, 75}, {-340, -265}, {0, -265}, {340, -265}},
      {{-340, 75}, {0, 75}, {340, 75}, {-340, -265}, {0, -265}, {340, -265}},
      {{-340, 75}, {0, 75}, {340, 75}, {-510, -265}, {-170, -265}, {170, -265}, {510, -265}},
      {{-510, 75},
       {-170, 75},
       {170, 75},
       {510, 75},
       {-510, -265},
       {-170, -265},
       {170, -265},
       {510, -265}},
  };
  for (int n = 1; n <= 6; ++n)
    for (int p = 1; p <= n; ++p)
      EXPECT_EQ(TargetButtonPlace(3, n, p), three[n][size_t(p - 1)]) << n << " players, " << p;
  for (int n = 1; n <= 8; ++n)
    for (int p = 1; p <= n; ++p)
      EXPECT_EQ(TargetButtonPlace(4, n, p), four[n][size_t(p - 1)]) << n << " players, " << p;
}

TYPED_TEST(GroupGameTest, TheLosingPlayerDialogHasAButtonPerPlayerAndMovesAJoker) {
  using State = typename TestFixture::State;
  this->PlayJokers(3);
  auto* container = this->game_->playerLoseDialog->FindChild("characterContainer");
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->children().size(), 3u);
  EXPECT_EQ(container->children()[2]->name, "Rocker");
  struct Case {
    const char* pick;
    int me, picked;  // jokers after
  };
  // Player 1 (Pirate) picks themselves: +1 and -1. Then player 2 (Unicorn)
  // takes one from Rocker.
  for (auto [pick, mine, theirs] : {Case{"Pirate", 1, 1}, Case{"Rocker", 2, 0}}) {
    Player* me = this->Roster().GetCurrentPlayer();
    this->StopDieOn(this->FaceOf(Card::Go));
    ASSERT_GE(this->Until(State::Displaying_Go), 0.0);
    this->TapTable();
    ASSERT_GE(this->Until(State::ChooseLosingPlayer), 0.0);
    this->RunSeconds(1.5);
    EXPECT_FALSE(this->dice_->isDiceThrowable) << "locked until a player is picked";
    this->TapTable();
    EXPECT_EQ(this->S(), State::ChooseLosingPlayer) << "taps elsewhere do nothing";
    ASSERT_TRUE(this->TapNode(pick));
    EXPECT_EQ(this->S(), State::Idle);
    EXPECT_EQ(me->jokers, mine) << pick;
    EXPECT_EQ(this->Roster().GetPlayerByName(pick)->jokers, theirs) << pick;
    EXPECT_FALSE(this->game_->playerLoseDialog->activeSelf());
    this->RunSeconds(1.1);
    EXPECT_TRUE(this->dice_->isDiceThrowable);
  }
  EXPECT_EQ(this->Roster().GetCurrentPlayerInt(), 3);
}

TYPED_TEST(GroupGameTest, ABattleCostsTheLosingGroupAndPaysTheOther) {
  using State = typename TestFixture::State;
  for (int losing : {1, 2}) {
    this->Reopen();
    this->PlayJokers(4);  // Pirate, Unicorn in group 1; Rocker, Diva in group 2
    this->StopDieOn(this->FaceOf(Card::Battle));
    ASSERT_GE(this->Until(State::Displaying_Battle), 0.0);
    EXPECT_EQ(this->game_->backsideTarget->CurrentName(), "jokerGroup-en");
    this->TapTable();
    ASSERT_GE(this->Until(State::ChooseLosingGroup), 0.0);
    // Each group's button shows its members' faces, and the strip the groups.
    auto faces = [](engine::Button* b) {
      std::vector<std::string> out;
      for (auto& child : b->node().children())
        if (auto* s = child->Get<engine::Sprite>()) out.push_back(s->CurrentName());
      return out;
    };
    EXPECT_EQ(faces(this->game_->group1Button),
              (std::vector<std::string>{"avatar_pirate", "avatar_unicorn"}));
    EXPECT_EQ(faces(this->game_->group2Button),
              (std::vector<std::string>{"avatar_rocker", "avatar_diva"}));
    for (int k = 1; k <= 4; ++k) {
      engine::Node* band = this->game_->playerRows[size_t(k)]->FindChild("groupBand");
      ASSERT_NE(band, nullptr) << k;
      EXPECT_EQ(band->Get<engine::Sprite>()->CurrentName(), k <= 2 ? "band1" : "band2") << k;
    }
    this->log_.Clear();
    ASSERT_TRUE(this->TapNode(losing == 1 ? "group1Button" : "group2Button"));
    for (int k = 1; k <= 4; ++k) {
      Player* p = this->Roster().GetPlayer(k);
      EXPECT_EQ(p->jokers, p->group == losing ? 0 : 2) << p->name;
    }
    EXPECT_EQ(this->log_.Count("Removing a joker from"), 2);
    EXPECT_EQ(this->log_.Count("Adding a joker to"), 2);
    EXPECT_EQ(this->S(), State::Idle);
    EXPECT_EQ(this->Roster().GetCurrentPlayerInt(), 2);
  }
}

// Trouble and Double in Jokers mode are panels: a joker lost or won, the next
// tap closes the panel and passes the turn. Counts have no floor.
TYPED_TEST(GroupGameTest, TroubleAndDoublePanelsInJokersMode) {
  using State = typename TestFixture::State;
  this->PlayJokers(2);
  Player* first = this->Roster().GetPlayer(1);
  first->jokers = 0;
  const glm::vec3 layoutAt(960, 560, 0);
  for (auto [card, panel, after] : {std::tuple{Card::Trouble, "loseJokerDialog", -1},
                                    std::tuple{Card::Double, "winJokerDialog", 0}}) {
    engine::Audio::Recorder()->Clear();
    ASSERT_EQ(this->Roster().GetCurrentPlayerInt(), 1);
    this->StopDieOn(this->FaceOf(card));
    EXPECT_EQ(this->S(), this->Shown(card)) << "straight on display";
    EXPECT_EQ(first->jokers, after);
    EXPECT_NE(this->OnScreen(panel), nullptr);
    // Party's panels sit where its own layout has them.
    if constexpr (!TestFixture::kJokersOnly) {
      EXPECT_EQ(this->engine_->Live()->FindNode(panel)->position, layoutAt);
    }
    EXPECT_TRUE(this->Sounds().empty()) << "no card, no sound";
    this->TapTable();
    EXPECT_EQ(this->S(), State::Idle);
    EXPECT_EQ(this->OnScreen(panel), nullptr);
    EXPECT_EQ(this->Roster().GetCurrentPlayerInt(), 2) << "the turn passed once";
    this->Roster().NextPlayer();  // back to player 1 for the next case
    this->RunSeconds(1.1);
  }
  EXPECT_EQ(first->jokers, 0);
}

// A panel has two places, the layout's and 2000 units away: hiding or showing
// twice changes nothing.
TYPED_TEST(GroupGameTest, JokerPanelsShowAndHideIdempotently) {
  engine::Node* lose = this->game_->loseJokerDialog;
  const glm::vec3 hidden = lose->position;
  this->game_->HideLoseJokerDialog();
  EXPECT_EQ(lose->position, hidden);
  this->game_->ShowLoseJokerDialog();
  this->game_->ShowLoseJokerDialog();
  EXPECT_EQ(lose->position, hidden - glm::vec3(2000, 0, 0));
  this->game_->HideLoseJokerDialog();
  this->game_->HideLoseJokerDialog();
  EXPECT_EQ(lose->position, hidden);
}

// Paying a joker on a Truth or Dare: the press is a tap that sends the card
// away, the release takes the joker from whoever pressed, and the turn passes
// when the card has left. The button shows only with those cards.
TYPED_TEST(GroupGameTest, PayingAJokerSkipsATruthOrDare) {
  if constexpr (TestFixture::kJokersOnly)
    GTEST_SKIP() << "Party shows pay-a-joker all game (its own tests)";
  using State = typename TestFixture::State;
  this->PlayJokers(3);
  EXPECT_EQ(this->OnScreen("payAJokerButton"), nullptr) << "hidden in Idle";
  this->game_->payAJokerButton_ButtonUpEvent(*this->game_->payAJokerButton);
  EXPECT_EQ(this->Roster().GetPlayer(1)->jokers, 1) << "nothing to pay for";
  for (Card c : {Card::Truth, Card::Dare}) {
    Player* me = this->Roster().GetCurrentPlayer();
    this->StopDieOn(this->FaceOf(c));
    ASSERT_GE(this->Until(this->Shown(c)), 0.0);
    engine::Node* pay = this->OnScreen("payAJokerButton");
    ASSERT_NE(pay, nullptr) << CardName(c);
    glm::vec2 at = Input::ToTopLeft(this->engine_->Live()->ScreenPointOf(*pay));
    Input::FeedPointerDown(at);
    this->Frames(1);
    EXPECT_EQ(this->S(), this->Leaving(c)) << "the press sends the card away";
    this->RunSeconds(2.0);  // held until the card has gone and the turn passed
    Input::FeedPointerUp(at);
    this->Frames(1);
    EXPECT_EQ(me->jokers, 0) << "paid by the one who pressed";
    EXPECT_EQ(this->S(), State::Idle);
    EXPECT_EQ(this->OnScreen("payAJokerButton"), nullptr) << "gone with its card";
  }
  EXPECT_EQ(this->Roster().GetPlayer(3)->jokers, 1);
  EXPECT_EQ(this->Roster().GetCurrentPlayerInt(), 3);
  // Not on a Go card.
  this->StopDieOn(this->FaceOf(Card::Go));
  ASSERT_GE(this->Until(State::Displaying_Go), 0.0);
  EXPECT_EQ(this->OnScreen("payAJokerButton"), nullptr);
  this->game_->payAJokerButton_ButtonUpEvent(*this->game_->payAJokerButton);
  EXPECT_EQ(this->Roster().GetPlayer(3)->jokers, 1);
  EXPECT_EQ(this->S(), State::Displaying_Go);
}

TYPED_TEST(GroupGameTest, TheHighlightFollowsTheTurn) {
  using State = typename TestFixture::State;
  this->PlayJokers(3);
  auto lit = [this] {
    std::vector<int> on;
    for (int k = 1; k <= 3; ++k)
      if (this->game_->playerAvatarDict[k]->CurrentName().find("_active") != std::string::npos)
        on.push_back(k);
    return on;
  };
  EXPECT_EQ(lit(), std::vector<int>{1});
  EXPECT_EQ(this->game_->playerAvatarDict[1]->CurrentName(), "avatar_pirate_active");
  // The turn banner says the same, large: the avatar and the character's name.
  auto* banner = this->game_->turnBanner;
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(this->game_->turnBannerAvatar->CurrentName(), "avatar_pirate");
  EXPECT_EQ(this->game_->turnBannerName->Committed(), "Pirate");
  const char* names[] = {"", "Pirate", "Unicorn", "Rocker"};
  for (int next : {2, 3, 1}) {
    this->StopDieOn(this->FaceOf(this->TruthKind()));
    ASSERT_GE(this->Until(this->Shown(this->TruthKind())), 0.0);
    engine::Audio::Recorder()->Clear();
    this->TapTable();
    ASSERT_GE(this->Until(State::Idle), 0.0);
    this->Frames(1);
    EXPECT_EQ(lit(), std::vector<int>{next});
    EXPECT_EQ(this->game_->turnBannerName->Committed(), names[next]);
    const auto sounds = this->Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TurnClip"), 1) << "as the turn passed";
    this->RunSeconds(0.5);
    EXPECT_EQ(banner->position.x, 300.0f) << "slid back into its place";
  }
  // In Dutch the character's Dutch name.
  LanguageManager::GetInstance().switchLanguage(Language::nl);
  this->Frames(1);
  EXPECT_EQ(this->game_->turnBannerName->Committed(), "Piraat");
}

// Shots mode: the Double card's buttons bring the chosen card a second later,
// act only while it is on display, and a tap in that second puts the chosen
// card in place with the Double card gone, so one card is on the screen.
TYPED_TEST(GroupGameTest, DoubleCardButtonsInShotsMode) {
  if constexpr (TestFixture::kJokersOnly) GTEST_SKIP() << "no Shots mode";
  using State = typename TestFixture::State;
  this->PlayShots();
  this->StopDieOn(this->FaceOf(Card::Double));
  EXPECT_FALSE(this->game_->dareButton->node().ActiveInHierarchy()) << "not while it flies in";
  ASSERT_GE(this->Until(State::Displaying_Double), 0.0);
  this->TapTable();
  EXPECT_EQ(this->S(), State::Displaying_Double) << "taps do nothing";
  this->RunSeconds(1.05);
  EXPECT_EQ(this->game_->Cards().PictureOf(Card::Double)->CurrentName(),
            this->DoublePictures() + "2-nobuttons");
  engine::Audio::Recorder()->Clear();
  ASSERT_TRUE(this->TapNode("dareButton"));
  EXPECT_EQ(this->S(), this->game_->StateOf(Card::Dare, CardPhase::In));
  const std::string text = this->game_->cardText->Committed();
  this->game_->truthButton->Released.Raise(*this->game_->truthButton);
  this->game_->troubleButton->Released.Raise(*this->game_->troubleButton);
  EXPECT_EQ(this->game_->cardText->Committed(), text) << "no second card";
  auto sounds = this->Sounds();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0], "ButtonSound");
  EXPECT_EQ(sounds[1], this->game_->dareClip);
  this->RunSeconds(0.2);
  this->TapTable();  // hurried
  this->Frames(2);
  EXPECT_EQ(this->S(), this->Shown(Card::Dare));
  EXPECT_EQ(this->game_->doubleCard->position.x, CardPresenter::kGone);
  EXPECT_EQ(this->game_->dareCard->position.x, CardPresenter::kInView);
  EXPECT_EQ(this->OnScreen("dareButton"), nullptr);
  this->TapTable();
  ASSERT_GE(this->Until(State::Idle), 0.0);
  this->RunSeconds(1.1);
  EXPECT_EQ(this->game_->Cards().PictureOf(Card::Double)->CurrentName(),
            this->DoublePictures() + "1-nobuttons");
}

TYPED_TEST(GroupGameTest, TheTroubleCardChangesItsPictureInShotsMode) {
  if constexpr (TestFixture::kJokersOnly) GTEST_SKIP() << "no Shots mode";
  using State = typename TestFixture::State;
  this->PlayShots();
  this->StopDieOn(this->FaceOf(Card::Trouble));
  ASSERT_GE(this->Until(State::Displaying_Trouble), 0.0);
  engine::Sprite* picture = this->game_->Cards().PictureOf(Card::Trouble);
  engine::Audio::Recorder()->Clear();
  this->RunSeconds(0.9);
  EXPECT_EQ(picture->CurrentName(), "ShotCard1");
  this->RunSeconds(0.2);
  EXPECT_EQ(picture->CurrentName(), "ShotCard2");
  EXPECT_EQ(this->Sounds(), std::vector<std::string>{"SecondShotClip"});
  this->TapTable();
  ASSERT_GE(this->Until(State::Idle), 0.0);
  this->RunSeconds(1.1);
  EXPECT_EQ(picture->CurrentName(), "ShotCard1");
}

// The die is armed only if the game is idle when the wait ends, so a card is
// never on display with the die throwable.
TYPED_TEST(GroupGameTest, TheDieIsArmedOnlyWhenIdle) {
  if constexpr (TestFixture::kJokersOnly) GTEST_SKIP() << "no Shots mode";
  this->PlayShots();
  this->dice_->isDiceThrowable = false;
  this->game_->ActivateDiceAfterDelay(1.0f);
  this->StopDieOn(this->FaceOf(Card::Truth));
  this->RunSeconds(1.2);
  EXPECT_FALSE(this->dice_->isDiceThrowable);
}

TYPED_TEST(GroupGameTest, TheBackKeyQuitsFromAnyState) {
  Input::FeedEscape();
  this->Frames(1);
  EXPECT_TRUE(this->engine_->QuitRequested());
}

TYPED_TEST(GroupGameTest, TheCharacterDialogMustHoldEnoughCharacters) {
  RegisterBehaviours();
  auto text = engine::Storage::ReadFile(engine::Storage::ResourcesDir() /
                                        gamestest::GroupScreen<TypeParam>::kLayout);
  ASSERT_TRUE(text);
  // The shipped layout holds ten; one short of the game's maximum must fail.
  const int max = std::is_same_v<TypeParam, HenGameSceneScript> ? 6 : 8;
  auto parts = engine::Storage::ReadFile(engine::Storage::ResourcesDir() /
                                         "layouts/parts/group_dialogs.json");
  ASSERT_TRUE(parts);
  auto doc = nlohmann::json::parse(*parts);
  for (auto& n : doc["nodes"])
    if (n["name"] == "CharactersDialog") {
      auto& kids = n["children"];
      int tiles = 0;
      for (auto it = kids.begin(); it != kids.end();)
        if (it->contains("behaviours") && ++tiles >= max)
          it = kids.erase(it);
        else
          ++it;
    }
  auto dir = testsupport::FreshTempDir("short-cast");
  std::filesystem::copy(engine::Storage::ResourcesDir() / "layouts", dir / "layouts",
                        std::filesystem::copy_options::recursive);
  ASSERT_TRUE(
      engine::Storage::WriteFileAtomic(dir / "layouts/parts/group_dialogs.json", doc.dump()));
  const auto resources = engine::Storage::ResourcesDir();
  engine::Storage::SetResourcesDir(dir);
  std::string error;
  auto screen = engine::Layout::Load("G", gamestest::GroupScreen<TypeParam>::kLayout, &error);
  engine::Storage::SetResourcesDir(resources);
  EXPECT_EQ(screen, nullptr);
  EXPECT_NE(error.find("the character dialog holds " + std::to_string(max - 1)), std::string::npos)
      << error;
}

// Random presses, swipes and releases, with the dialogs' buttons pressed now
// and then: each mode comes back to a throwable die after every card.
TYPED_TEST(GroupGameTest, RandomTapsNeverWedgeTheGame) {
  using State = typename TestFixture::State;
  for (bool jokers : {false, true}) {
    if (!jokers && TestFixture::kJokersOnly) continue;
    this->Reopen();
    jokers ? this->PlayJokers(4) : this->PlayShots();
    std::mt19937 rng(jokers ? 7 : 8);
    std::uniform_int_distribution<int> action(0, 9);
    static const char* kButtons[] = {"truthButton",  "dareButton",   "troubleButton",
                                     "group1Button", "group2Button", "payAJokerButton",
                                     "Pirate",       "Rocker"};
    int cards = 0;
    double idleSince = -1;
    for (int frame = 0; frame < 4000; ++frame) {
      if (const int a = action(rng); !gamestest::RandomPointerStep(rng, a) && a == 3) {
        if (!Input::PointerHeld()) this->TapNode(kButtons[rng() % 8]);
      }
      State before = this->S();
      this->Frames(1);
      // A tap on the help button opens the page over the game, which stands
      // still under it; closed again as a player would.
      if (this->engine_->Live()->Paused()) {
        ASSERT_TRUE(this->TapNode("gameHelpClose"));
        this->Frames(1);
        idleSince = -1;
        continue;
      }
      if (before != State::Idle && this->S() == State::Idle) ++cards;
      double now = engine::Time::Now();
      if (this->S() == State::Idle) {
        if (idleSince < 0) idleSince = now;
        ASSERT_FALSE(now - idleSince > 1.2 && !this->dice_->isDiceThrowable)
            << "frame " << frame << (jokers ? " jokers" : " shots");
      } else {
        idleSince = -1;
      }
    }
    EXPECT_GT(cards, 5) << (jokers ? "jokers" : "shots");
  }
}

}  // namespace
