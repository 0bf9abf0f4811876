#pragma once
// The five cards that the GameState games (Beach and Classic) deal alike:
// Truth, Dare and Go flip in (Go with the "shotPlayer-" badge on its text
// side), Shot and Snitch fly in, and the Snitch card waits for its three
// buttons, which show with its settled picture and bring a Truth, a Dare or
// a Shot in its place. Beach adds its Battle card.
//
// GameStateCards<Base> puts them, with their fields and the games' names for
// their moves, on a card game base: Beach's die game, Classic's wheel.
#include <functional>
#include <string>
#include <utility>

#include "games/card_game.h"
#include "games/game_state.h"

// GameState's names for the stages and the cards of Beach and Classic.
const StateNames<GameState>& GameStateNames();

// The "shotPlayer-"/"shotGroup-" badge in the active language ("shotPlayer-en").
std::function<std::string()> BadgeInLanguage(const char* prefix);

template <typename Base>
class GameStateCards : public Base {
 public:
  engine::Node *truthCard = nullptr, *dareCard = nullptr, *goCard = nullptr, *shotCard = nullptr,
               *snitchCard = nullptr;
  // The Snitch card's buttons.
  engine::Button *truthButton = nullptr, *dareButton = nullptr, *shotButton = nullptr;
  std::string TruthClip, DareClip, GoClip, ShotClip, SnitchClip, SecondShotClip;

  void ShowTruth(float delay) { this->cards_.Show(Card::Truth, delay); }
  void ShowDare(float delay) { this->cards_.Show(Card::Dare, delay); }
  void ShowGo(float delay) { this->cards_.Show(Card::Go, delay); }
  void ShowShot(float delay) { this->cards_.Show(Card::Shot, delay); }
  void ShowSnitch() { this->cards_.Show(Card::Snitch, 0.0f); }
  void HideTruth() { this->cards_.Hide(Card::Truth); }
  void HideDare() { this->cards_.Hide(Card::Dare); }
  void HideGo() { this->cards_.Hide(Card::Go); }
  void HideShot() { this->cards_.Hide(Card::Shot); }
  void HideSnitch() { this->cards_.Hide(Card::Snitch); }
  void tweenCompleteShot() { this->cards_.Arrived(Card::Shot); }
  void tweenCompleteSnitch() { this->cards_.Arrived(Card::Snitch); }

 protected:
  template <typename... Args>
  explicit GameStateCards(Args&&... args) : Base(std::forward<Args>(args)...) {}

  // The five cards' fields of the layout.
  void BindGameStateCards(engine::FieldBinder& b);
  // Their card table: after is what a card that has gone leads to; Classic's
  // Snitch buttons play no click.
  void AddGameStateCards(std::function<void()> after, bool clickOnChoice);
};
