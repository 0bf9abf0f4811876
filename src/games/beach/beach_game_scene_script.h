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

  // The card presentation, with Beach's card table.
  void ShowTruth(float delay) { cards_.Show(Card::Truth, delay); }
  void ShowDare(float delay) { cards_.Show(Card::Dare, delay); }
  void ShowGo(float delay) { cards_.Show(Card::Go, delay); }
  void ShowBattle(float delay) { cards_.Show(Card::Battle, delay); }
  void ShowShot(float delay) { cards_.Show(Card::Shot, delay); }
  void ShowSnitch() { cards_.Show(Card::Snitch, 0.0f); }
  void HideTruth() { cards_.Hide(Card::Truth); }
  void HideDare() { cards_.Hide(Card::Dare); }
  void HideGo() { cards_.Hide(Card::Go); }
  void HideBattle() { cards_.Hide(Card::Battle); }
  void HideShot() { cards_.Hide(Card::Shot); }
  void HideSnitch() { cards_.Hide(Card::Snitch); }
  void tweenCompleteShot() { cards_.Arrived(Card::Shot); }
  void tweenCompleteSnitch() { cards_.Arrived(Card::Snitch); }
};
