#pragma once
// Labels that follow shared state: an interface text of the active language,
// the number of players, a player's jokers.
#include <cstdint>

#include "engine/layout.h"
#include "engine/widgets.h"

class TextBox : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override { Update(); }  // right from the screen's first picture
  void Update() override;

  int32_t which = 0;  // (layout) the entry of the "other" list

 private:
  engine::TextLabel* label_ = nullptr;
};

class NumberOfPlayersText : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override { Update(); }
  void Update() override;

 private:
  engine::TextLabel* label_ = nullptr;
};

class JokersText : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Update() override;

  int32_t playerNumber = 1;  // (layout) the roster entry, 1-based

 private:
  engine::TextLabel* label_ = nullptr;
};
