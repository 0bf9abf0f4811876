#pragma once
// The first-run disclaimer: an overlay shown for three seconds on each visit
// to its screen until the disclaimer page has been opened once, and the page
// itself, which remembers that across runs.
#include "engine/screen.h"

class Disclaimer : public engine::Behaviour {
 public:
  static constexpr const char* kSetting = "readdisclaimer";
  static constexpr double kShowSeconds = 3.0;

  void Start() override;
  void Update() override;

  float startTime = 0.0f;  // seconds since launch when the overlay's screen started
};

class DisclaimerScene : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};
