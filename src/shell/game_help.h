#pragma once
// Help inside a game: the game's help button opens its help page over the
// game (the page of the mode in play: Party's jokers page; before a mode is
// chosen, the Shots page). The game stands still under it, its die, card,
// turn and dare timer as they were, and the taps on the page reach nothing
// of the game; the close button brings the game back exactly where it was.
// Layout: on the help button's node; field game. The page and its close
// button (gameHelp, gameHelpClose) are made on top of everything else.
#include <string>

#include "core/enums.h"
#include "engine/layout.h"
#include "engine/widgets.h"

class GameHelp : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  Game game = Game::Classic;  // (layout)
  // The page over the game, and its close button.
  engine::Node* gameHelp = nullptr;
  engine::Node* gameHelpClose = nullptr;

  bool Open() const { return gameHelp && gameHelp->activeSelf(); }
  void OpenHelp();
  void CloseHelp();

 private:
  GameMode ModeInPlay() const;
  // Puts the page's picture up once it is here (the browser fetches the
  // help pages when the page is first opened).
  void ShowPageWhenReady();
  engine::Button* button_ = nullptr;
  std::string page_;  // the picture the open page waits for; empty: shown
};
