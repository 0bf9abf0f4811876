#pragma once
// A group game played with shots or with jokers, as Hen and Festival are: the
// players choose the mode first; six card kinds, two of them text cards that a
// joker can skip (Truth and Dare, which Festival calls Mystery and Mission),
// Go and Battle, and the Trouble and Double picture cards, which in Jokers
// mode are the lose-a-joker and win-a-joker panels. On the Double card (Shots
// mode) three buttons bring a Truth, a Dare or a Trouble card instead.
//
// Hen and Festival differ only in their tables: the names of their states,
// sounds and pictures, the die's faces, the card lists and the group values.
#include <string>

#include "games/group/group_dice_game.h"

template <typename State>
class ShotsOrJokersGame : public GroupDiceGame<State> {
  using Group = GroupDiceGame<State>;
  using Base = DiceCardGame<State>;

 public:
  // The cards: Truth and Dare stand for Festival's Mystery and Mission.
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *battleCard = nullptr,
               *troubleCard = nullptr, *doubleCard = nullptr;
  // The Double card's buttons.
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *troubleButton = nullptr;
  // Sounds and card-die pictures; the Truth and Dare kinds' under the game's
  // own field names.
  std::string truthClip, dareClip, GoClip, TroubleClip, DoubleClip, SecondShotClip;
  std::string truthTexture, dareTexture, goTexture, battleTexture, troubleTexture, doubleTexture;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void ShowTruth(float delay);
  void ShowDare(float delay);
  void ShowGo(float delay);
  void ShowBattle(float delay);
  void ShowTrouble(float delay);
  void ShowDouble();
  void HideGo() { this->cards_.Depart(Card::Go); }
  void HideBattle() { this->cards_.Depart(Card::Battle); }
  void HideTrouble();
  void HideDouble();
  void CardOutComplete(Card c) override;
  void tweenCompleteTrouble() { this->cards_.Arrived(Card::Trouble); }
  void tweenCompleteDouble() { this->cards_.Arrived(Card::Double); }

  void truthButton_ButtonUpEvent(engine::Button& source);
  void dareButton_ButtonUpEvent(engine::Button& source);
  void troubleButton_ButtonUpEvent(engine::Button& source);

 protected:
  struct KindStates {
    State in, displaying, out;
  };
  // What a game of these rules gives: the rest (Go, Battle, Trouble and
  // Double, which every such game names alike) follows from the state names.
  struct Setup {
    Game game;
    std::array<Card, 6> faces;  // die face - 1 -> card kind
    int maxPlayers;
    int perRow;                  // losing-player buttons per row
    float targetHeight;          // their local y
    const char* truthClipField;  // "TruthClip" / "MysteryClip"
    const char* dareClipField;
    const char* truthTextureField;
    const char* dareTextureField;
    KindStates truth, dare;
  };

  explicit ShotsOrJokersGame(const Setup& setup);

  void HideTruthCard() { this->cards_.Depart(Card::Truth); }
  void HideDareCard() { this->cards_.Depart(Card::Dare); }

 private:
  void ShowKind(Card c) override;
  void BuildCardTable();
  // A Double-card button: the card replaced by the chosen one.
  bool MayChoose() const;
  struct Table {
    const char *truthClipField, *dareClipField;
    KindStates truth, dare, go, battle, trouble, double_;
  };
  Table table_;
};
