#pragma once
// The node tree of a screen: named objects with an active flag, a local 3D
// transform (position, Euler rotation in degrees, scale) and attachments.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Node;

// Something attached to a node: a sprite, a text label, a button, a collider...
class Component {
 public:
  virtual ~Component() = default;
  Node& node() const { return *node_; }

 private:
  friend class Node;
  Node* node_ = nullptr;
};

class Node {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  glm::vec3 position{0.0f};  // local
  glm::vec3 rotation{0.0f};  // local Euler angles in degrees, applied Z, X, Y like a game engine
  glm::vec3 scale{1.0f};     // local

  // Active flag: hiding a node hides its children with it.
  bool activeSelf() const { return active_; }
  void SetActive(bool on) { active_ = on; }
  bool ActiveInHierarchy() const;

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // Direct child by name; a "a/b" path walks down.
  Node* FindChild(std::string_view path) const;
  // First node of that name in this subtree (depth first, this node included).
  Node* Find(std::string_view name);
  Node& CreateChild(std::string name, glm::vec3 pos = glm::vec3(0.0f),
                    glm::vec3 rot = glm::vec3(0.0f), glm::vec3 scl = glm::vec3(1.0f));
  Node& AddChild(std::unique_ptr<Node> child);

  // Moves by delta expressed along the node's own axes.
  void Translate(glm::vec3 delta);

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 world);
  glm::mat3 WorldRotation() const;  // rotation only (no scale)

  // Attachments, at most one of each type.
  template <typename T, typename... A>
  T& Add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(typeid(T), std::move(c));
    return ref;
  }
  template <typename T>
  T* Get() const {
    for (auto& [t, c] : components_)
      if (t == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <typename T>
  void Remove() {
    std::erase_if(components_, [](auto& e) { return e.first == typeid(T); });
  }

  // Visits this node and its subtree depth first, parents before children.
  template <typename F>
  void Walk(F&& f) {
    f(*this);
    for (auto& c : children_) c->Walk(f);
  }

 private:
  void Attach(std::type_index t, std::unique_ptr<Component> c);

  bool active_ = true;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::pair<std::type_index, std::unique_ptr<Component>>> components_;
};

glm::mat3 EulerToMatrix(glm::vec3 degrees);

}  // namespace engine
