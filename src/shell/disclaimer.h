#pragma once
// The first-run disclaimer: an overlay shown for three seconds on each visit
// to its screen until the disclaimer page has been opened once, and the page
// itself, which remembers that across runs. A tap on the overlay closes it
// early; the overlay is a button over the whole screen, so that press and its
// release are its own and nothing under it acts on them.
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/widgets.h"

class Disclaimer : public engine::Behaviour {
 public:
  static constexpr const char* kSetting = "readdisclaimer";
  static constexpr double kShowSeconds = 3.0;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  float startTime = 0.0f;  // seconds since launch when the overlay's screen started

 private:
  engine::Button* button_ = nullptr;
};

class DisclaimerScene : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};
