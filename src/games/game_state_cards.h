#pragma once
// The five cards that the GameState games (Beach and Classic) deal alike:
// Truth, Dare and Go flip in (Go with the "shotPlayer-" badge on its text
// side), Shot and Snitch fly in, and the Snitch card waits for its three
// buttons, which show with its settled picture. Beach adds its Battle card.
#include <string>
#include <vector>

#include "games/card_presenter.h"

struct GameStateCardObjects {
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *shotCard = nullptr,
               *snitchCard = nullptr;
  std::vector<engine::Node*> snitchButtons;
  std::string truthClip, dareClip, goClip, shotClip, snitchClip, secondShotClip;
};

void AddGameStateCards(CardPresenter& cards, const GameStateCardObjects& objects);

// The "shotPlayer-"/"shotGroup-" badge in the active language ("shotPlayer-en").
std::function<std::string()> BadgeInLanguage(const char* prefix);
