#pragma once
// The five cards that the GameState games (Beach and Classic) deal alike:
// Truth, Dare and Go flip in (Go with the "shotPlayer-" badge on its text
// side), Shot and Snitch fly in, and the Snitch card waits for its three
// buttons, which show with its settled picture and bring a Truth, a Dare or
// a Shot in its place. Beach adds its Battle card.
#include <functional>
#include <string>

#include "games/card_presenter.h"
#include "games/game_state.h"
#include "games/turn_state.h"

struct GameStateCardObjects {
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *shotCard = nullptr,
               *snitchCard = nullptr;
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *shotButton = nullptr;
  std::string truthClip, dareClip, goClip, shotClip, snitchClip, secondShotClip;
  bool clickOnChoice = true;
  std::function<void()> after;  // what a card that has gone leads to
};

void AddGameStateCards(CardPresenter& cards, const GameStateCardObjects& objects);

// GameState's names for the stages and the cards of Beach and Classic.
const StateNames<GameState>& GameStateNames();

// The "shotPlayer-"/"shotGroup-" badge in the active language ("shotPlayer-en").
std::function<std::string()> BadgeInLanguage(const char* prefix);
