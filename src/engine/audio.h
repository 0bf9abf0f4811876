#pragma once
// Sound: clips by name (resources/sounds/<name>.ogg), voices that play one clip
// at a time, and the master volume. The backend is SDL2_mixer in a window and a
// recorder (which keeps a list of what played when) in headless runs and tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sounds {
 public:
  static bool Has(std::string_view clip);
  static std::string PathOf(std::string_view clip);
};

// One sound output: plays one clip at a time.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Stop() = 0;
  virtual void SetClip(std::string clip) = 0;
  virtual void Play() = 0;
  virtual bool IsPlaying() const = 0;
  virtual const std::string& Clip() const = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::unique_ptr<Voice> CreateVoice() = 0;
  virtual void SetMasterVolume(float v) = 0;
  virtual float MasterVolume() const = 0;
};

// What the recorder heard: clip started or stopped at a time, on a voice.
struct AudioEvent {
  double time;
  int voice;
  enum Kind { Start, Stop, Volume } kind;
  std::string clip;
  float volume = 1.0f;
};

class AudioRecorder : public AudioBackend {
 public:
  std::unique_ptr<Voice> CreateVoice() override;
  void SetMasterVolume(float v) override;
  float MasterVolume() const override { return volume_; }
  // At most kKeptEvents, the latest: a long headless run (or a window with no
  // sound device) does not hold every sound it ever played.
  static constexpr size_t kKeptEvents = 4096;
  const std::vector<AudioEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // Clips that started, in order.
  std::vector<std::string> Started() const;

 private:
  friend class RecordedVoice;
  void Record(AudioEvent e);
  std::vector<AudioEvent> events_;
  float volume_ = 1.0f;
  int nextVoice_ = 1;
};

class Audio {
 public:
  // The backend in use; a recorder until the platform installs another.
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> b);
  // The recorder, when that is the backend in use (else null).
  static AudioRecorder* Recorder();
};

}  // namespace engine
