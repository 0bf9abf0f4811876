#pragma once
// Model animation by clip name ("Take 001"): keyframed position, rotation and
// scale of a node and its children, with a time, a speed, sample, stop and
// play per clip. Keyframes come from the layout:
//
//   "animation": { "clips": { "Take 001": { "length": 1.2, "wrap": "once",
//       "keys": [ { "time": 0, "position": [0, 4, 0], "rotation": [0, 0, 0] },
//                 { "time": 1.2, "position": [0, 0, 0], "rotation": [720, 90, 0] } ],
//       "tracks": [ { "node": "child/path", "keys": [ ... ] } ] } },
//     "play": "Take 001" }
//
// "keys" animates the node itself; "tracks" animate nodes below it by path.
// Values between keys are interpolated linearly (rotation as Euler degrees,
// so 720 means two whole turns). A channel a key leaves out keeps the value of
// the nearest keys that have it; a channel no key names is left alone.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/screen.h"

namespace engine {

struct AnimationKey {
  float time = 0.0f;
  std::optional<glm::vec3> position, rotation, scale;
};

struct AnimationTrack {
  std::string node;                // path below the animated node; empty: the node itself
  std::vector<AnimationKey> keys;  // sorted by time
};

enum class WrapMode {
  Once,  // stops at the end, holding the last pose
  Loop,  // starts over
};

struct AnimationClip {
  float length = 0.0f;  // seconds; 0 means the time of the last key
  WrapMode wrap = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
};

// The playing state of one clip.
struct AnimationState {
  std::string name;
  float time = 0.0f;   // seconds into the clip
  float speed = 1.0f;  // 2.25 plays it 2.25 times as fast
  bool playing = false;
  float length = 0.0f;
};

class ModelAnimation : public Component {
 public:
  void AddClip(std::string name, AnimationClip clip);
  bool HasClip(std::string_view name) const;
  // The state of a clip (time, speed); null for an unknown name.
  AnimationState* State(std::string_view name);
  const AnimationState* State(std::string_view name) const;

  // Plays the clip from its current time (from the start if it had ended);
  // false for an unknown name.
  bool Play(std::string_view name);
  // Stops every clip and rewinds them to time 0 (the pose stays as it is).
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;
  // Applies the pose of every clip at its current time, playing or not.
  void Sample();

  // Advances the playing clips by dt x speed and applies their pose. The
  // driver behaviour calls it once a frame.
  void Step(float dt);

  // The node paths the clips' tracks animate (empty: the node itself).
  std::vector<std::string> TrackTargets() const;

 private:
  struct Entry {
    AnimationState state;
    AnimationClip clip;
  };
  void Apply(const Entry& e);
  std::vector<Entry> clips_;
};

// Attaches a ModelAnimation to the node together with the behaviour that steps
// it every frame (layouts do this for "animation"; code that builds a node at
// run time calls this).
ModelAnimation& AddModelAnimation(Screen& screen, Node& node);

// The pose of one track at a time (exposed for tests).
void SampleTrack(const AnimationTrack& track, float time, Node& target);

}  // namespace engine
