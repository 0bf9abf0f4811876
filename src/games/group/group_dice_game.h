#pragma once
// The layer of players and jokers that Hen, Festival and Party put on the
// dice card loop: the shots-or-jokers choice, the number of players and the
// character choice in two groups, the player rows with their avatars and the
// highlight on the player to move, the joker panels, pay-a-joker, and the
// dialogs in which the current player picks who (or which group) loses a
// joker. A game gives its values in GroupRules and keeps only its own steps.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/player_manager.h"
#include "games/dice_card_game.h"
#include "games/group/group_widgets.h"
#include "games/group/sliding_panel.h"

// The state names that every group game shares, with its own cards' names.
template <typename S>
StateNames<S> GroupStateNames(std::vector<std::pair<Card, std::array<S, 3>>> cards) {
  StateNames<S> names{.stages = {{TurnStage::Idle, S::Idle},
                                 {TurnStage::NumberOfPlayers, S::NumberOfPlayers},
                                 {TurnStage::ChooseCharacters, S::ChooseCharacter},
                                 {TurnStage::Rolling, S::DiceRolling},
                                 {TurnStage::Spinning, S::Spinning},
                                 {TurnStage::ChooseLosingPlayer, S::ChooseLosingPlayer},
                                 {TurnStage::ChooseLosingGroup, S::ChooseLosingGroup}},
                      .cards = std::move(cards)};
  if constexpr (requires { S::JokerOrShots; })
    names.stages.push_back({TurnStage::ChooseMode, S::JokerOrShots});
  return names;
}

// Where the losing-player dialog puts player p's button among n: rows of at
// most perRow (3 or 4), each centred, x and z in the dialog's own plane.
glm::vec2 TargetButtonPlace(int perRow, int n, int p);

template <typename State>
class GroupDiceGame : public DiceCardGame<State> {
  using Base = DiceCardGame<State>;

 public:
  // The set-up dialogs.
  engine::Node *JokersOrShotsDialog = nullptr, *NumberOfPlayersDialog = nullptr,
               *CharactersDialog = nullptr;
  engine::Button *jokersButton = nullptr, *shotsButton = nullptr,
                 *NumberOfPlayersDoneButton = nullptr;
  std::vector<ChooseCharacter*> characters;  // in layout order
  engine::TextLabel* chooseCharactersTextMesh = nullptr;
  engine::TextLabel* pickCount = nullptr;  // "2 more to pick" for the group picking
  std::string GroupClip;
  // The player rows and their avatars, 1-based (entry 0 unused).
  std::vector<engine::Node*> playerRows;
  std::vector<engine::Sprite*> playerAvatars;
  std::map<int, engine::Sprite*> playerAvatarDict;
  std::string characterSpriteCollection;
  // The joker dialogs.
  engine::Node *playerLoseDialog = nullptr, *groupLoseDialog = nullptr;
  engine::Button *group1Button = nullptr, *group2Button = nullptr, *payAJokerButton = nullptr;
  engine::Node *loseJokerDialog = nullptr, *winJokerDialog = nullptr;
  // Whose turn it is, large enough to read from across the table: the
  // player's avatar and name (typed, else the character's in the active
  // language); it slides in with TurnClip as the turn passes.
  engine::Node* turnBanner = nullptr;
  engine::Sprite* turnBannerAvatar = nullptr;
  engine::TextLabel* turnBannerName = nullptr;
  std::string TurnClip;

  void jokersButton_ButtonUpEvent(engine::Button& source);
  void shotsButton_ButtonUpEvent(engine::Button& source);
  void NumberOfPlayersDoneButton_ButtonUpEvent(engine::Button& source);
  void playerLose_ButtonUpEvent(engine::Button& source);
  void group1Button_ButtonUpEvent(engine::Button& source);
  void group2Button_ButtonUpEvent(engine::Button& source);
  void payAJokerButton_ButtonUpEvent(engine::Button& source);

  void ShowLoseJokerDialog() { losePanel_.Show(); }
  void HideLoseJokerDialog();
  void ShowWinJokerDialog() { winPanel_.Show(); }
  void HideWinJokerDialog();
  void generatePlayerTargetDialog();

  bool JokersMode() const { return PlayerManager::GetInstance().GetGameMode() == GameMode::Jokers; }
  // Jokers are won and lost: in Jokers mode, or always where there is no
  // choice of modes (Party, whose roster says Shots).
  bool PlaysWithJokers() const { return JokersMode() || !group_.modeDialog; }
  // The players are set: the character choice is complete.
  bool PlayersSet() const { return playersSet_; }

 protected:
  struct GroupRules {
    int maxPlayers;
    int perRow;                 // target buttons per row: 3 or 4
    float targetScale;          // of a target button's picture, all three axes
    float targetHeight;         // its local y
    glm::vec3 containerAt;      // "characterContainer" in the losing-player dialog
    bool modeDialog;            // the game opens on the shots-or-jokers choice
    bool payAJokerAtOpen;       // shown from the start (else only with its cards)
    bool highlightAnyMode;      // the highlight runs in Shots mode too
    std::vector<Card> payable;  // the cards a joker can skip
  };

  GroupDiceGame(StateNames<State> names, typename Base::Rules rules, GroupRules group)
      : Base(group.modeDialog ? TurnStage::ChooseMode : TurnStage::NumberOfPlayers,
             std::move(names), rules),
        group_(std::move(group)) {}

  void BindGroupLayer(engine::FieldBinder& b);
  // Start-up: the release handlers of the layer's buttons.
  void WireGroupButtons();
  // Start-up: pay-a-joker as the game opens, rows hidden, avatars mapped, the
  // joker panels out of view.
  void OpenGroupLayer();
  // Per-frame steps.
  void HighlightCurrentPlayer();
  void CharacterChoiceStep();
  void UpdateTurnBanner();
  // The groups in view once the players are set: a band in the group's colour
  // under each avatar, and each group's members on its losing-group button.
  void ShowGroups();
  // The press that began this frame: a tap of the cards; a tap that sent a
  // skippable card away from a press on pay-a-joker owes that joker on release.
  void TapCardsAndNotePayment();

  // Joker consequences (Jokers mode): the panel stands in for the card c.
  void LoseAJokerDialog(Card c);
  void WinAJokerDialog(Card c);
  // A card that leads to a choice has left.
  void ChooseLosingPlayer();
  void ChooseLosingGroup();
  // Pay-a-joker follows the cards a joker can skip (a held button goes once
  // it is let go, so its release still counts).
  void ShowPayAJoker(bool on);
  void UpdatePayAJoker();
  // The turn is over: Idle, the next player, the die a second later.
  void EndTurn();

  GroupRules group_;

 private:
  void TargetChosen();
  void OpenAsTheLastCloses(engine::Node& dialog);
  void GroupLost(int32_t group);

  SlidingPanel losePanel_, winPanel_;
  bool playersSet_ = false;
  std::vector<bool> lit_;       // by player: the avatar shows the highlight
  int bannerPlayer_ = 0;        // the player the turn banner shows; 0: none yet
  float bannerX_ = 0.0f;        // its place, which it slides back to
  Player* owedBy_ = nullptr;    // pressed pay-a-joker on a card it sent away
  bool hidePayWhenUp_ = false;  // its card has left while it was held down
};
