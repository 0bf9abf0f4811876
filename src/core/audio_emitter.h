#pragma once
// Sound effects: each screen has one AudioEmitter that plays one effect at a
// time (every play cuts off the one before), a process-wide switch turns all
// sound on or off, and AudioHandeler applies the switch to the master volume.
// These live in core because every screen, menus and games alike, uses them.
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/screen.h"

class AudioManager {
 public:
  static inline bool soundEnabled = true;  // true at every launch, never stored
};

class AudioEmitter : public engine::Behaviour {
 public:
  void Start() override;

  void Play(const std::string& clip);
  void PlayClick() { Play(buttonClip); }
  // The turn sound now, the slide-away sound 2 x animationTime later.
  void PlayOut();
  void PlayAfterDelay(float delay, std::string clip);

  bool HasOutput() const { return voice_ != nullptr; }
  engine::Voice* Output() const { return voice_.get(); }

  std::string buttonClip;
  std::string cardOutClip;
  std::string cardTurnClip;

 private:
  engine::Routine DelayedPlay(float delay, std::string clip);
  std::unique_ptr<engine::Voice> voice_;
};

class AudioHandeler : public engine::Behaviour {
 public:
  void Update() override;
};

// Registers both with the layouts.
void RegisterAudioBehaviours();
