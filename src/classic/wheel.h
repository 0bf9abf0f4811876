#pragma once
// The Classic wheel: the bottle spins over it (BottleSpin) and the sector it
// stops on brings its card, one of the five that Beach deals too. The sector
// under the bottle glows all the time. A press while the bottle turns stops
// it at once; presses on a card finish its animation or send it away, as on
// every card game.
#include "classic/bottle_spin.h"
#include "games/game_state_cards.h"

class Wheel : public GameStateCards<CardGame<GameState>>, public BottleSpin {
 public:
  Wheel();

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  // "Drag the bottle to spin it", shown while the bottle rests and no card is up.
  engine::Node* spinHint = nullptr;

  // The card of the sector under the bottle.
  void EndSpin();

 private:
  bool MayTakeBottle(double now) const override;
  // A press while the bottle turns stops it; else it goes to the cards.
  void PressElsewhere(double now) override;
  void SpinStarted() override { SetStage(TurnStage::Spinning); }
  void SpinCancelled() override { SetStage(TurnStage::Idle); }
  // The hint shows while the bottle may be taken.
  void UpdateHint();
  void SpinEnded() override;
};
