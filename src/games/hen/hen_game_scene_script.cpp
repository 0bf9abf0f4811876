/*
 * Supplies the Hen night game's table and adds no logic of its own. The base reads faces by die
 * face minus one, so a 4 brings faces[3], a Dare.
 */
#include "games/hen/hen_game_scene_script.h"

using S = HenGameState;

HenGameSceneScript::HenGameSceneScript()
    : ShotsOrJokersGame(
          {.game = Game::Hen,
           .faces = {Card::Double, Card::Truth, Card::Go, Card::Dare, Card::Battle, Card::Trouble},
           .cardDie = {Card::Dare, Card::Go, Card::Trouble, Card::Double, Card::Truth,
                       Card::Battle},
           .perRow = 3,
           .targetHeight = 2.0f,
           .truthStates = PG_CARD_STATES(S, Truth),
           .dareStates = PG_CARD_STATES(S, Dare)}) {}
