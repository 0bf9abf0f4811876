#pragma once
// Tweens: move or scale one axis of a node to a value, or move it by an
// offset, over a time after a delay, with an easing curve; then call a
// completion callback. They belong to a screen and are stepped by its clock.
//
// Reduced motion (a player's setting): nothing glides or flips. Each tween
// keeps its delay, time and completion, but jumps instead of easing: to its
// end as soon as it begins, except a scale to nothing, which holds until its
// end. So a card that flips in stands in place showing its front, then its
// text side, at the moments the flip would have shown them.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/node.h"

namespace engine {

enum class Ease { Linear, InOutExpo };
enum class Axis { X = 0, Y = 1, Z = 2 };

float ApplyEase(Ease e, float t);

class TweenRunner {
 public:
  using Done = std::function<void()>;

  int MoveTo(Node& n, Axis a, float to, float time, float delay, Ease e, Done done = {});
  int ScaleTo(Node& n, Axis a, float to, float time, float delay, Ease e, Done done = {});
  // Moves by an offset from wherever the node is when the tween begins.
  int MoveBy(Node& n, glm::vec3 offset, float time, float delay, Ease e, Done done = {});
  // Stops every tween of the node, delayed ones included: none of them completes.
  void StopAll(const Node& n);
  void StopAllTweens();
  bool IsTweening(const Node& n) const;
  size_t Count() const;

  // Advances all tweens to the current clock time and fires completions.
  void Step();
  // Every tween runs that much later (the screen was paused).
  void Shift(double seconds);

  static inline bool reducedMotion = false;  // process-wide; off at every launch

 private:
  enum class Prop { Position, Scale };
  struct Tween {
    int id = 0;
    Node* node = nullptr;
    Prop prop = Prop::Position;
    glm::bvec3 mask{false};  // axes that move
    glm::vec3 to{0.0f};      // absolute target (or offset for relative moves)
    bool relative = false;
    glm::vec3 from{0.0f};
    double startTime = 0;
    long createdFrame = 0;
    float delay = 0, time = 0;
    Ease ease = Ease::Linear;
    bool begun = false;
    bool dead = false;
    Done done;
  };
  int Add(Tween t);
  static bool ShrinksToNothing(const Tween& t, glm::vec3 target);
  int AxisTo(Node& n, bool scale, Axis a, float to, float time, float delay, Ease e, Done done);
  std::vector<Tween> tweens_;
  int next_ = 1;
};

}  // namespace engine
