#pragma once
// A group game of six card kinds, as Hen, Festival and Party are: two text
// cards that a joker can skip (Truth and Dare, which Festival and Party call
// Mystery and Mission), Go and Battle, and Trouble and Double, which are
// picture cards with shots and the lose-a-joker and win-a-joker panels with
// jokers. Three buttons on the Double card (with jokers, on the win-a-joker
// panel where the game has them there) bring a Truth, a Dare or a Trouble in
// its place. Hen and Festival let the players choose shots or jokers first;
// Party always plays with jokers.
//
// The games differ only in their tables: the names of their states, fields,
// sounds and pictures, the die's faces, the card lists and the group values.
#include <array>
#include <string>

#include "games/group/group_dice_game.h"

template <typename State>
class ShotsOrJokersGame : public GroupDiceGame<State> {
  using Group = GroupDiceGame<State>;
  using Base = DiceCardGame<State>;

 public:
  // The cards: Truth and Dare stand for Mystery and Mission where the game
  // has those.
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *battleCard = nullptr,
               *troubleCard = nullptr, *doubleCard = nullptr;
  // The buttons that bring a Truth, a Dare or a Trouble instead of a Double.
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *troubleButton = nullptr;
  // Sounds and card-die pictures; the Truth and Dare kinds' under the game's
  // own field names.
  std::string truthClip, dareClip, GoClip, battleClip, TroubleClip, DoubleClip, SecondShotClip;
  std::string truthTexture, dareTexture, goTexture, battleTexture, troubleTexture, doubleTexture;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // Truth and Dare: the game's two cards a joker can skip.
  void ShowTruth(float delay) { this->cards_.Show(setup_.truthKind, delay); }
  void ShowDare(float delay) { this->cards_.Show(setup_.dareKind, delay); }
  void HideTruth() { this->cards_.Hide(setup_.truthKind); }
  void HideDare() { this->cards_.Hide(setup_.dareKind); }
  void ShowGo(float delay) { this->cards_.Show(Card::Go, delay); }
  void ShowBattle(float delay) { this->cards_.Show(Card::Battle, delay); }
  void ShowTrouble(float delay = 0.0f) { this->cards_.Show(Card::Trouble, delay); }
  void ShowDouble() { this->cards_.Show(Card::Double, 0.0f); }
  void HideGo() { this->cards_.Hide(Card::Go); }
  void HideBattle() { this->cards_.Hide(Card::Battle); }
  void HideTrouble() { this->cards_.Hide(Card::Trouble); }
  void HideDouble() { this->cards_.Hide(Card::Double); }
  void tweenCompleteTrouble() { this->cards_.Arrived(Card::Trouble); }
  void tweenCompleteDouble() { this->cards_.Arrived(Card::Double); }

 protected:
  // The layout's name of a field and what it binds.
  struct Names {
    const char *truthCard = "truthCard", *dareCard = "dareCard";
    const char *truthClip = "TruthClip", *dareClip = "DareClip";
    const char *truthTexture = "truthTexture", *dareTexture = "dareTexture";
    std::array<const char*, 3> choices = {"truthButton", "dareButton", "troubleButton"};
    // The Double card's pictures ("<name>1-nobuttons", "<name>2-nobuttons"),
    // drawn with the icons of its three choices.
    const char* doublePictures = "SnitchPimpCard";
  };
  // What a game of these rules gives: the rest follows from the game's row
  // in the games table and from its state names.
  struct Setup {
    Game game;
    std::array<Card, 6> faces;    // die face - 1 -> card kind
    std::array<Card, 6> cardDie;  // the card-die's pictures, in the order they are drawn
    Card truthKind = Card::Truth, dareKind = Card::Dare;
    int perRow;               // losing-player buttons per row
    float targetScale = 640;  // of their pictures
    float targetHeight;       // their local y
    glm::vec3 containerAt = {0.0f, 0.0f, 0.0f};
    bool battleHurry = true;            // a tap finishes the Battle card's animations
    bool battleSoundsLikeDare = false;  // else it comes in silently
    Names names = {};
    std::array<State, 3> truthStates, dareStates;  // their In, Displaying, Out states
  };

  explicit ShotsOrJokersGame(Setup setup);

 private:
  bool JokersOnly() const { return !this->group_.modeDialog; }
  void BuildCardTable();
  // Trouble and Double: the picture card with shots, its joker panel with jokers.
  void AddPictureOrPanel(Card c, engine::Node* front, std::string clip, const char* second,
                         std::vector<CardChoice> choices);
  std::string* TextureOf(Card c);

  Setup setup_;
};
