/*
 * Runs timed changes of node position and scale. The public calls build a Tween, Add stamps it
 * with the clock time and frame, and Step later writes the node's values and fires the completion.
 * Stopping only marks a tween dead; Step erases the dead ones after its loop, so callbacks can add
 * or stop tweens while it runs. Nodes are held by plain pointer and must outlive their live
 * tweens.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace engine {

float ApplyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InOutExpo:
      // Penner's easeInOutExpo, with exact ends.
      if (t <= 0.0f) return 0.0f;
      // The curve itself misses its ends: at 0 it gives 0.5 * 2^-10, about 0.0005. Inside, 0.25
      // gives 0.0156, 0.75 gives 0.9844, and the halves meet at 0.5.
      if (t >= 1.0f) return 1.0f;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
      return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
  }
  return t;
}

// Only masked axes count, because AxisTo leaves zeros on the others: scaling X to 1 has target (1,
// 0, 0) and does not shrink to nothing.
bool TweenRunner::ShrinksToNothing(const Tween& t, glm::vec3 target) {
  if (t.prop != Prop::Scale) return false;
  for (int ax = 0; ax < 3; ++ax)
    if (t.mask[ax] && target[ax] == 0.0f) return true;
  return false;
}

int TweenRunner::Add(Tween t) {
  t.id = next_++;
  t.startTime = Time::Now();
  t.createdFrame = Time::Frame();
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

static glm::bvec3 MaskOf(Axis a) {
  glm::bvec3 m(false);
  m[int(a)] = true;
  return m;
}

int TweenRunner::AxisTo(Node& n, bool scale, Axis a, float to, float time, float delay, Ease e,
                        Done done) {
  glm::vec3 target(0.0f);
  target[int(a)] = to;
  return Add({.node = &n,
              .prop = scale ? Prop::Scale : Prop::Position,
              .mask = MaskOf(a),
              .to = target,
              .delay = delay,
              .time = time,
              .ease = e,
              .done = std::move(done)});
}

int TweenRunner::MoveTo(Node& n, Axis a, float to, float time, float delay, Ease e, Done done) {
  return AxisTo(n, false, a, to, time, delay, e, std::move(done));
}

int TweenRunner::ScaleTo(Node& n, Axis a, float to, float time, float delay, Ease e, Done done) {
  return AxisTo(n, true, a, to, time, delay, e, std::move(done));
}

// All three axes are masked, so an axis with offset 0 is still written, back to its starting
// value, on every step.
int TweenRunner::MoveBy(Node& n, glm::vec3 offset, float time, float delay, Ease e, Done done) {
  return Add({.node = &n,
              .prop = Prop::Position,
              .mask = glm::bvec3(true),
              .to = offset,
              .relative = true,
              .delay = delay,
              .time = time,
              .ease = e,
              .done = std::move(done)});
}

void TweenRunner::StopAll(const Node& n) {
  for (auto& t : tweens_)
    if (t.node == &n) t.dead = true;
}

void TweenRunner::StopAllTweens() {
  for (auto& t : tweens_) t.dead = true;
}

bool TweenRunner::IsTweening(const Node& n) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return !t.dead && t.node == &n; });
}

size_t TweenRunner::Count() const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t.dead; }));
}

void TweenRunner::Shift(double seconds) {
  // Keeps elapsed time unchanged over a pause: 3 seconds later on the clock, 3 seconds later in
  // start.
  for (auto& t : tweens_) t.startTime += seconds;
}

void TweenRunner::Step() {
  const double now = Time::Now();
  const long frame = Time::Frame();
  // Index loop: completions may add tweens (stepped from the next frame on) or
  // stop others (skipped from then on).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].dead || tweens_[i].createdFrame == frame) continue;
    Tween& t = tweens_[i];
    // Started at 10 with delay 0.5 and time 2, a tween at 11.5 has elapsed 1, halfway. Negative
    // means still delayed.
    double elapsed = now - t.startTime - t.delay;
    if (elapsed + kTimeEpsilon < 0) continue;
    glm::vec3& value = t.prop == Prop::Position ? t.node->position : t.node->scale;
    if (!t.begun) {
      t.begun = true;
      // Read after the delay, so the tween starts from wherever earlier ones left the node.
      t.from = value;
    }
    // Testing for zero time first also keeps the division below from dividing by zero.
    bool finished = t.time <= 0 || elapsed + kTimeEpsilon >= t.time;
    float k = finished ? 1.0f : ApplyEase(t.ease, float(elapsed / t.time));
    glm::vec3 target = t.relative ? t.from + t.to : t.to;
    if (reducedMotion && !finished) k = ShrinksToNothing(t, target) ? 0.0f : 1.0f;
    for (int ax = 0; ax < 3; ++ax)
      if (t.mask[ax])
        value[ax] = finished ? target[ax] : t.from[ax] + (target[ax] - t.from[ax]) * k;
    if (finished) {
      // Marked before the callback, so IsTweening and Count no longer include this tween there.
      t.dead = true;
      Done done = std::move(t.done);  // t may move when the callback adds tweens
      if (done) done();
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace engine
