#pragma once
// The controller of every loading screen: loads LoadingManager::levelToLoad
// as soon as its screen starts, so the loading picture shows only until the
// destination is built.
#include "engine/screen.h"

class LoadingHandeler : public engine::Behaviour {
 public:
  void Start() override;
};
