#pragma once
// The Beach game: throw the die, the face picks one of six cards, tap it away,
// throw again. No roster; whoever holds the device plays.
#include <string>

#include "games/dice_card_game.h"
#include "games/game_state_cards.h"

class BeachGameSceneScript : public GameStateCards<DiceCardGame<GameState>> {
 public:
  BeachGameSceneScript();

  // Card-die pictures, one per kind ("collection/name").
  std::string truthTexture, goTexture, dareTexture, battleTexture, snitchTexture, shotTexture;
  engine::Node* battleCard = nullptr;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void ShowBattle(float delay) { cards_.Show(Card::Battle, delay); }
  void HideBattle() { cards_.Hide(Card::Battle); }
};
