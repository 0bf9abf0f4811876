#pragma once
// What the house rules add to a card as the card presentation shows it (the
// cardMoment hook):
//
// - the dare timer: on a Dare, Mission or Battle card of a game whose timer
//   is set, a ring on the text side that runs down from the moment the card
//   is on display; a tick in each of the last five seconds and a sound at the
//   end. The card leaves as always, by a tap, at any time; the ring goes with
//   it.
// - easy to read: the text side drawn in high contrast (cards/back_hc_<kind>:
//   Ink on White, at least 7:1) with the card text 1.3 times as large,
//   re-wrapped in the larger box that side leaves for it.
// - the notice owed when a list is played with built-in cards although the
//   game's switch says own cards only (card_mixer.h), shown with the first
//   card of that list.
#include <array>
#include <string>

#include "engine/layout.h"
#include "engine/widgets.h"
#include "games/card_hooks.h"

class AudioEmitter;

namespace house {

void OnCardMoment(const CardMoment& m);

// The text side in the style the easy-to-read switch selects.
void DressForEasyReading(const CardMoment& m);

// The ring of the dare timer (layouts/house/timer_ring.json): a disc with
// ticks around it and the seconds left in the middle. Layout fields: seconds
// (label), tick0 ... tick29 (sprites).
class CardTimer : public engine::Behaviour {
 public:
  static constexpr int kTicks = 30;
  static constexpr int kWarnSeconds = 5;
  static constexpr const char* kTickClip = "TimerTick";
  static constexpr const char* kEndClip = "TimerEnd";

  void Bind(engine::FieldBinder& b) override;
  void Update() override;
  // A help page over the game stops the clock of the ring too.
  void Resumed(double pausedSeconds) override { end_ += pausedSeconds; }

  void Run(float seconds, AudioEmitter* audio);
  void Stop();
  bool Running() const { return running_; }
  // Seconds left (whole seconds, rounded up), as the ring shows them.
  int SecondsLeft() const;

  engine::TextLabel* seconds = nullptr;

 private:
  void Show(double left);
  std::array<engine::Sprite*, kTicks> ticks_{};
  AudioEmitter* audio_ = nullptr;
  double end_ = 0.0, total_ = 0.0;
  int lastWhole_ = -1;
  bool running_ = false;
};

// A short line at the foot of a game screen (layouts/house/notice.json),
// shown for a few seconds. Layout field: text (label).
class HouseNotice : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 4.0f;
  void Bind(engine::FieldBinder& b) override;
  void Update() override;
  void Say(const std::string& line);

  engine::TextLabel* text = nullptr;

 private:
  double until_ = -1.0;
};

}  // namespace house
