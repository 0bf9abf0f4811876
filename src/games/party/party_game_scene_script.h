#pragma once
// The Party game: one to eight players, always with jokers. Mystery, Mission,
// Go and Battle are text cards; Trouble and Double are the joker panels, and
// the win-a-joker panel offers a Mission, a Mystery or a Trouble instead.
#include <string>

#include "games/group/group_dice_game.h"
#include "games/group_game_states.h"

class PartyGameSceneScript : public GroupDiceGame<PartyGameState> {
 public:
  PartyGameSceneScript();

  engine::Node *mysteryCard = nullptr, *missionCard = nullptr, *goCard = nullptr,
               *battleCard = nullptr;
  // On the win-a-joker panel.
  engine::Button *missionButton = nullptr, *mysteryButton = nullptr, *troubleButton = nullptr;
  std::string MysteryClip, MissionClip, GoClip;
  std::string mysteryTexture, goTexture, troubleTexture, doubleTexture, missionTexture,
      battleTexture;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void ShowMystery(float delay);
  void ShowMission(float delay);
  void ShowGo(float delay);
  void ShowBattle(float delay);
  void ShowTrouble(float delay = 0.0f);
  void ShowDouble();
  void HideMystery() { cards_.Depart(Card::Mystery); }
  void HideMission() { cards_.Depart(Card::Mission); }
  void HideGo() { cards_.Depart(Card::Go); }
  void HideBattle() { cards_.Depart(Card::Battle); }
  void HideTrouble();
  void HideDouble();
  void CardOutComplete(Card c) override;

  void missionButton_ButtonUpEvent(engine::Button& source);
  void mysteryButton_ButtonUpEvent(engine::Button& source);
  void troubleButton_ButtonUpEvent(engine::Button& source);

 private:
  void ShowKind(Card c) override;
  void BuildCardTable();
  // A press on one of the win-a-joker panel's buttons belongs to the button,
  // not to the game's tap (which would close the panel under it).
  bool PressOnPanelButton() const;
  bool MayChoose() const { return Is(PartyGameState::Displaying_Double); }
};
