/*
 * Plays a screen's effects through one voice created in Start, with delayed sounds waiting in a
 * routine before they reach the same Play. AudioHandeler separately keeps the master volume in
 * step with the sound switch.
 */
#include "core/audio_emitter.h"

#include "core/constants.h"
#include "engine/layout.h"

void AudioEmitter::Start() {
  buttonClip = "ButtonSound";
  cardOutClip = "Kaart-Weggaan";
  cardTurnClip = "Kaart-Omdraaien";
  voice_ = engine::Audio::Backend().CreateVoice();
  node().SetWorldPosition(glm::vec3(0.0f));
}

void AudioEmitter::Play(const std::string& clip) {
  if (!voice_) return;
  voice_->Stop();
  voice_->SetClip(clip);
  voice_->Play();
}

void AudioEmitter::PlayOut() {
  Play(cardTurnClip);
  // With animationTime at 0.5 the second sound starts after one second and cuts off whatever is
  // playing then.
  PlayAfterDelay(2.0f * Constants::Get().animationTime, cardOutClip);
}

void AudioEmitter::PlayAfterDelay(float delay, std::string clip) {
  StartRoutine(DelayedPlay(delay, std::move(clip)));
}

// The clip is taken by value because the routine outlives the caller's string.
engine::Routine AudioEmitter::DelayedPlay(float delay, std::string clip) {
  co_await engine::WaitSeconds(delay);
  if (voice_) Play(clip);
}

void AudioHandeler::Update() {
  auto& audio = engine::Audio::Backend();
  // Sets the volume only when it differs, so an unchanged switch costs one comparison per frame.
  if (AudioManager::soundEnabled && audio.MasterVolume() != 1.0f) audio.SetMasterVolume(1.0f);
  if (!AudioManager::soundEnabled && audio.MasterVolume() != 0.0f) audio.SetMasterVolume(0.0f);
}

void RegisterAudioBehaviours() {
  engine::Layout::RegisterBehaviour("AudioEmitter",
                                    [] { return std::make_unique<AudioEmitter>(); });
  engine::Layout::RegisterBehaviour("AudioHandeler",
                                    [] { return std::make_unique<AudioHandeler>(); });
}
