/*
 * Builds sound file paths and provides the silent backend: voices made by the recorder play
 * nothing but write their starts and stops, stamped with the game clock, into the one list it
 * keeps. A single process-wide slot holds the backend in use and starts out with a recorder.
 * Voices refer back to their recorder, so they must be gone before SetBackend replaces it.
 */
#include "engine/audio.h"

#include "engine/clock.h"
#include "engine/storage.h"

namespace engine {

bool Sounds::Has(std::string_view clip) {
  return Storage::FileExists(PathOf(clip));
}

std::string Sounds::PathOf(std::string_view clip) {
  return (Storage::ResourcesDir() / "sounds" / (std::string(clip) + ".ogg")).string();
}

class RecordedVoice : public Voice {
 public:
  RecordedVoice(AudioRecorder& r, int id) : rec_(r), id_(id) {}
  void Stop() override {
    // Only a playing voice records a stop, so stopping an idle one, or its first Play, adds no
    // stop event.
    if (playing_) rec_.Record({Time::Now(), id_, AudioEvent::Stop, clip_});
    playing_ = false;
  }
  void SetClip(std::string clip) override { clip_ = std::move(clip); }
  void Play() override {
    Stop();
    rec_.Record({Time::Now(), id_, AudioEvent::Start, clip_});
    playing_ = true;
  }
  bool IsPlaying() const override { return playing_; }
  const std::string& Clip() const override { return clip_; }

 private:
  AudioRecorder& rec_;
  int id_;
  std::string clip_;
  bool playing_ = false;
};

std::unique_ptr<Voice> AudioRecorder::CreateVoice() {
  return std::make_unique<RecordedVoice>(*this, nextVoice_++);
}

void AudioRecorder::SetMasterVolume(float v) {
  volume_ = v;
  // Voice 0 stands for the master volume, as real voices count from 1.
  Record({Time::Now(), 0, AudioEvent::Volume, {}, v});
}

void AudioRecorder::Record(AudioEvent e) {
  // The older half goes at once, so keeping the latest costs little.
  if (events_.size() >= kKeptEvents)
    events_.erase(events_.begin(), events_.begin() + std::ptrdiff_t(kKeptEvents / 2));
  // At 4096 events the oldest 2048 go, which leaves 2049 after this line.
  events_.push_back(std::move(e));
}

std::vector<std::string> AudioRecorder::Started() const {
  std::vector<std::string> out;
  for (auto& e : events_)
    if (e.kind == AudioEvent::Start) out.push_back(e.clip);
  return out;
}

namespace {
std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> b = std::make_unique<AudioRecorder>();
  return b;
}
}  // namespace

AudioBackend& Audio::Backend() {
  return *Current();
}
void Audio::SetBackend(std::unique_ptr<AudioBackend> b) {
  Current() = std::move(b);
}
AudioRecorder* Audio::Recorder() {
  return dynamic_cast<AudioRecorder*>(Current().get());
}

}  // namespace engine
