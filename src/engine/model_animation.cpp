/*
 * Plays named keyframe clips on a node and the nodes below it. AddClip sorts the keys and settles
 * the length, which sampling and stepping rely on. Once a frame the driver behaviour calls Step,
 * which advances the playing clips and passes their tracks to SampleTrack to write the
 * interpolated values into the nodes. Clips are applied in the order they were added, so where two
 * write the same channel the later one wins.
 */
#include "engine/model_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace engine {
namespace {

// Linear interpolation of one channel between the nearest keys that have it.
template <typename Get>
std::optional<glm::vec3> Channel(const std::vector<AnimationKey>& keys, float t, Get get) {
  const AnimationKey* before = nullptr;
  const AnimationKey* after = nullptr;
  for (auto& k : keys) {
    if (!get(k)) continue;
    // Keys are in time order, so this ends on the last key at or before t, while the next line
    // keeps the first at or after it.
    if (k.time <= t) before = &k;
    if (k.time >= t && !after) after = &k;
  }
  if (!before && !after) return std::nullopt;
  // Outside the range of the keys the nearest one is held, without extrapolation.
  if (!before) return *get(*after);
  // Also covers keys that share a time: when t falls on them, the last of them wins and the
  // division by zero below is avoided.
  if (!after || after == before || after->time <= before->time) return *get(*before);
  // With y 4 at time 0 and y 0 at time 1.2, t = 0.3 gives u = 0.25 and y = 3.
  float u = (t - before->time) / (after->time - before->time);
  return glm::mix(*get(*before), *get(*after), u);
}

// Behaviour that steps one node's animation every frame.
class ModelAnimationDriver : public Behaviour {
 public:
  void Update() override;
};
}  // namespace

void SampleTrack(const AnimationTrack& track, float t, Node& n) {
  if (auto p = Channel(track.keys, t, [](const AnimationKey& k) { return k.position; }))
    n.position = *p;
  if (auto r = Channel(track.keys, t, [](const AnimationKey& k) { return k.rotation; }))
    n.rotation = *r;
  if (auto s = Channel(track.keys, t, [](const AnimationKey& k) { return k.scale; })) n.scale = *s;
}

void ModelAnimation::AddClip(std::string name, AnimationClip clip) {
  // The stable sort keeps keys of equal time in their given order, which decides which one Channel
  // picks.
  for (auto& t : clip.tracks)
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  // Without a given length the clip ends at its latest key over all tracks; with no keys it stays
  // 0 and stops on its first step.
  if (clip.length <= 0.0f)
    for (auto& t : clip.tracks)
      if (!t.keys.empty()) clip.length = std::max(clip.length, t.keys.back().time);
  // A clip of the same name is replaced together with its time and speed. Pointers obtained from
  // State() earlier may dangle after this call.
  std::erase_if(clips_, [&](const Entry& e) { return e.state.name == name; });
  Entry e;
  e.state.name = std::move(name);
  e.state.length = clip.length;
  e.clip = std::move(clip);
  clips_.push_back(std::move(e));
}

bool ModelAnimation::HasClip(std::string_view name) const {
  return State(name) != nullptr;
}

AnimationState* ModelAnimation::State(std::string_view name) {
  for (auto& e : clips_)
    if (e.state.name == name) return &e.state;
  return nullptr;
}

const AnimationState* ModelAnimation::State(std::string_view name) const {
  return const_cast<ModelAnimation*>(this)->State(name);
}

bool ModelAnimation::Play(std::string_view name) {
  AnimationState* s = State(name);
  if (!s) return false;
  // A clip paused midway resumes where it was; only one at its end or outside its range restarts.
  if (s->time >= s->length || s->time < 0.0f) s->time = 0.0f;
  s->playing = true;
  return true;
}

void ModelAnimation::Stop() {
  for (auto& e : clips_) {
    e.state.playing = false;
    e.state.time = 0.0f;
  }
}

void ModelAnimation::Stop(std::string_view name) {
  if (AnimationState* s = State(name)) {
    s->playing = false;
    s->time = 0.0f;
  }
}

bool ModelAnimation::IsPlaying(std::string_view name) const {
  const AnimationState* s = State(name);
  return s && s->playing;
}

bool ModelAnimation::IsPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const Entry& e) { return e.state.playing; });
}

void ModelAnimation::Apply(const Entry& e) {
  for (auto& track : e.clip.tracks) {
    // A track whose path finds no node is skipped, and the other tracks still apply. The path is
    // looked up at each sample, so nodes may be added or replaced while a clip plays.
    Node* target = track.node.empty() ? &node() : node().FindChild(track.node);
    if (target) SampleTrack(track, e.state.time, *target);
  }
}

void ModelAnimation::Sample() {
  for (auto& e : clips_) Apply(e);
}

void ModelAnimation::Step(float dt) {
  for (auto& e : clips_) {
    AnimationState& s = e.state;
    if (!s.playing) continue;
    s.time += dt * s.speed;
    if (s.time >= s.length) {
      if (e.clip.wrap == WrapMode::Loop && s.length > 0.0f) {
        // Carry the overshoot into the next round so that the loop keeps its pace: 1.3 in a clip
        // of 1.2 becomes 0.1.
        s.time = std::fmod(s.time, s.length);
      } else {
        // Land exactly on the end so that the final pose does not depend on the frame rate.
        s.time = s.length;
        s.playing = false;
      }
    } else if (s.time < 0.0f) {  // played backwards past the start
      s.time = 0.0f;
      if (e.clip.wrap == WrapMode::Once) s.playing = false;
    }
    // Applied even when the clip has just stopped, otherwise the last pose would never be shown.
    Apply(e);
  }
}

std::vector<std::string> ModelAnimation::TrackTargets() const {
  std::vector<std::string> out;
  for (auto& e : clips_)
    for (auto& t : e.clip.tracks) out.push_back(t.node);
  return out;
}

void ModelAnimationDriver::Update() {
  // Looked up each frame, so the driver merely idles once the component has been removed.
  if (auto* a = node().Get<ModelAnimation>()) a->Step(float(Time::Delta()));
}

ModelAnimation& AddModelAnimation(Screen& screen, Node& node) {
  // One driver per node: a second call must not make the clips run twice as fast.
  if (auto* existing = node.Get<ModelAnimation>()) return *existing;
  auto& a = node.Add<ModelAnimation>();
  screen.AddBehaviour<ModelAnimationDriver>(node);
  return a;
}

}  // namespace engine
