#pragma once
// The help state: which game's rules, for which mode, the help page shows.
// Written by the carousel and the help buttons, read once by the help page.
#include <cstdint>
#include <string>

#include "core/enums.h"

class HelpManager {
 public:
  static HelpManager& GetInstance();
  // Classic and shots again, as at the start of a run (tests).
  static void ResetForTests();

  Game game = Game::Classic;
  GameMode gameMode = GameMode::Shots;

 private:
  HelpManager() = default;
  static HelpManager* theInstance;
};

// The carousel position of a game (Classic 0, Festival 1, Beach 2, Hen 3, Party 4).
int32_t CarouselIndexOf(Game g);
// The game at a carousel position, 0..4.
Game GameAtCarouselIndex(int32_t index);
// "help_hen_jokers_nl" for Hen, Jokers, nl.
std::string HelpPictureName(Game g, GameMode m, Language l);
