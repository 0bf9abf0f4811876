#pragma once
// A screen: the node tree built from its layout, the behaviours (controllers
// and widgets) that run on it, and the routines and tweens it owns. Ending the
// screen destroys all of them, routines first, so nothing fires into a screen
// that is gone.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace engine {

class Screen;
class FieldBinder;

// A C++ type's readable name, for messages.
std::string DemangledName(const std::type_info& type);
class Button;

// Something that runs on a screen: a screen controller or a widget. Bind()
// receives the layout's fields, Start() runs once when the screen starts,
// Update() every frame, in the order the behaviours were created.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  virtual void Bind(FieldBinder&) {}
  virtual void Start() {}
  virtual void Update() {}
  // The screen was paused for that long (a help page over the game): its
  // routines and tweens have waited as long; a behaviour that keeps its own
  // deadline moves it on too.
  virtual void Resumed(double /*pausedSeconds*/) {}

  Node& node() const { return *node_; }
  Screen& screen() const { return *screen_; }
  int StartRoutine(Routine r);
  TweenRunner& Tweens() const;
  // The type name the layout attached it by (else the C++ class name).
  std::string TypeName() const;
  void SetTypeName(std::string name) { typeName_ = std::move(name); }

 private:
  friend class Screen;
  std::string typeName_;
  Node* node_ = nullptr;
  Screen* screen_ = nullptr;
  bool started_ = false;
};

// How 2D nodes map to screen pixels: pixel = origin + world.xy * scale.
struct View2D {
  glm::vec2 origin{0.0f};
  float scale = 1.0f;
  glm::vec2 WorldToScreen(glm::vec3 w) const { return origin + glm::vec2(w) * scale; }
  glm::vec2 ScreenToWorld(glm::vec2 s) const { return (s - origin) / scale; }
};

// Marks the root of a 3D subtree, drawn through the camera node of that name.
class World3D : public Component {
 public:
  std::string cameraNode;
};

// Per-screen services (a physics world...): created on demand, destroyed after
// the nodes.
class ScreenService {
 public:
  virtual ~ScreenService() = default;
};

class Screen {
 public:
  explicit Screen(std::string sceneName, std::string layoutFile = {});
  // Unique to this screen in the run: a later screen may be built at the same
  // address, never with the same serial.
  uint64_t Serial() const { return serial_; }
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& SceneName() const { return sceneName_; }
  const std::string& LayoutFile() const { return layoutFile_; }
  Node& Root() { return root_; }
  Node* FindNode(std::string_view name) { return root_.Find(name); }

  Behaviour& AddBehaviour(Node& n, std::unique_ptr<Behaviour> b);
  template <typename T, typename... A>
  T& AddBehaviour(Node& n, A&&... args) {
    return static_cast<T&>(AddBehaviour(n, std::make_unique<T>(std::forward<A>(args)...)));
  }
  template <typename T>
  T* FindBehaviour() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  // The behaviour of type T that runs on node n, if any.
  template <typename T>
  T* BehaviourOn(const Node* n) const {
    if (!n) return nullptr;
    for (auto& b : behaviours_)
      if (b->node_ == n)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindBehaviours() const {
    std::vector<T*> out;
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }

  template <typename T>
  T& Service() {
    for (auto& [t, s] : services_)
      if (t == typeid(T)) return static_cast<T&>(*s);
    services_.emplace_back(typeid(T), std::make_unique<T>(*this));
    return static_cast<T&>(*services_.back().second);
  }
  template <typename T>
  T* FindService() const {
    for (auto& [t, s] : services_)
      if (t == typeid(T)) return static_cast<T*>(s.get());
    return nullptr;
  }

  RoutineRunner& Routines() { return routines_; }
  TweenRunner& Tweens() { return tweens_; }
  View2D view2d;

  // Steps that run at the fixed physics rate.
  void AddFixedStep(std::function<void(float)> step) { fixedSteps_.push_back(std::move(step)); }

  // Where the centre of a node is drawn, in screen pixels (origin bottom left).
  glm::vec2 ScreenPointOf(const Node& n) const;
  // The button hit area of a node in screen pixels: min and max corners.
  bool ButtonRect(const Node& n, glm::vec2& lo, glm::vec2& hi) const;
  // What the node covers in screen pixels (its button area, else its sprite
  // or text box); a node without a size is the point of its centre.
  void ScreenRectOf(const Node& n, glm::vec2& lo, glm::vec2& hi) const;
  // On the screen: active with its children's parents, and its centre inside
  // the design area (a card parked off to the side is not on the screen).
  bool OnScreen(const Node& n) const;
  // The first node of that name that is on the screen, or null.
  Node* FindOnScreen(std::string_view name);
  std::vector<const Behaviour*> BehavioursOn(const Node& n) const;

  // A page over the game: while paused only keeper's Update runs, and the
  // screen's routines, tweens and physics stand still; buttons still take
  // presses. Resume takes effect as the next frame begins, so the press that
  // closed the page is not also a press for the game.
  void Pause(const Behaviour& keeper);
  void Resume();
  bool Paused() const { return keeper_ != nullptr; }

  // Frame loop.
  void StartPending();
  void DispatchButtons();
  void UpdateAll();
  void FixedStep(float dt);

 private:
  std::string sceneName_, layoutFile_;
  uint64_t serial_;
  // Declaration order is destruction order reversed: routines die first, then
  // tweens, behaviours, nodes, and last the services the nodes may use.
  std::vector<std::pair<std::type_index, std::unique_ptr<ScreenService>>> services_;
  Node root_;
  std::vector<std::function<void(float)>> fixedSteps_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  Button* pressedButton_ = nullptr;
  const Behaviour* keeper_ = nullptr;
  double pausedAt_ = 0.0;
  bool resume_ = false;
  TweenRunner tweens_;
  RoutineRunner routines_;
};

}  // namespace engine
