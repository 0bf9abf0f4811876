#pragma once
// The Beach game: throw the die, the face picks one of six cards, tap it away,
// throw again. No roster; whoever holds the device plays.
#include <string>

#include "games/dice_card_game.h"
#include "games/game_state.h"

class BeachGameSceneScript : public DiceCardGame<GameState> {
 public:
  BeachGameSceneScript();

  // Card-die pictures, one per kind ("collection/name").
  std::string truthTexture, goTexture, dareTexture, battleTexture, snitchTexture, shotTexture;
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *snitchCard = nullptr,
               *shotCard = nullptr, *battleCard = nullptr;
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *shotButton = nullptr;
  std::string DareClip, TruthClip, GoClip, ShotClip, SnitchClip, SecondShotClip;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void truthButton_ButtonUpEvent(engine::Button& source);
  void dareButton_ButtonUpEvent(engine::Button& source);
  void shotButton_ButtonUpEvent(engine::Button& source);

  // The card presentation, with Beach's card table.
  void ShowTruth(float delay) { cards_.FlipIn(Card::Truth, delay); }
  void ShowDare(float delay) { cards_.FlipIn(Card::Dare, delay); }
  void ShowGo(float delay) { cards_.FlipIn(Card::Go, delay); }
  void ShowBattle(float delay) { cards_.FlipIn(Card::Battle, delay); }
  void ShowShot(float delay) { cards_.FlyIn(Card::Shot, delay); }
  void ShowSnitch() { cards_.FlyIn(Card::Snitch, 0.0f); }
  void HideTruth() { cards_.Depart(Card::Truth); }
  void HideDare() { cards_.Depart(Card::Dare); }
  void HideGo() { cards_.Depart(Card::Go); }
  void HideBattle() { cards_.Depart(Card::Battle); }
  void HideShot() { cards_.FlyOut(Card::Shot); }
  void HideSnitch() { cards_.FlyOut(Card::Snitch); }
  void CardOutComplete(Card c) override;
  void tweenCompleteShot() { cards_.Arrived(Card::Shot); }
  void tweenCompleteSnitch() { cards_.Arrived(Card::Snitch); }

 private:
  void ShowKind(Card c) override;
  void BuildCardTable();
  // A Snitch button: its card replaced by the chosen one, a second later.
  void Choose(void (BeachGameSceneScript::*show)(float));
};
