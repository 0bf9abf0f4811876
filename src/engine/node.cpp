/*
 * Implements the node tree: lookup by name or path, ownership of children, and the transforms that
 * place a node in the world. A parent owns its children, and they point back to it; the world
 * functions climb those pointers and recompute the result on each call, with no cache to
 * invalidate.
 */
#include "engine/node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Node::Node(std::string n) : name(std::move(n)) {}
Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

// An empty path returns this node. Among siblings with the same name only the first is followed,
// with no return to a later one if the rest of the path fails there.
Node* Node::FindChild(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : at->children_)
      if (c->name == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::Find(std::string_view n) {
  if (name == n) return this;
  for (auto& c : children_)
    if (Node* hit = c->Find(n)) return hit;
  return nullptr;
}

Node& Node::CreateChild(std::string n, glm::vec3 pos, glm::vec3 rot, glm::vec3 scl) {
  auto child = std::make_unique<Node>(std::move(n));
  child->position = pos;
  child->rotation = rot;
  child->scale = scl;
  return AddChild(std::move(child));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  // The back pointer is what makes the child's world transform and active state follow this node.
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The node sits on the heap, so this reference survives later growth of children_.
  return *children_.back();
}

glm::mat3 EulerToMatrix(glm::vec3 deg) {
  // Rotation order Z, then X, then Y (Y outermost), as common in game engines.
  glm::mat4 m(1.0f);
  // Each call multiplies on the right, so the last rotation written here is the first to act on a
  // vector.
  m = glm::rotate(m, glm::radians(deg.y), glm::vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(deg.x), glm::vec3(1, 0, 0));
  m = glm::rotate(m, glm::radians(deg.z), glm::vec3(0, 0, 1));
  return glm::mat3(m);
}

void Node::Translate(glm::vec3 delta) {
  // The delta is turned but not scaled: with a Y rotation of 90, (0, 0, 1) moves the node by 1
  // along its parent's X.
  position += EulerToMatrix(rotation) * delta;
}

glm::mat4 Node::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = m * glm::mat4(EulerToMatrix(rotation));
  // Scale acts first, then rotation, then translation, so position is never affected by the node's
  // own scale.
  return glm::scale(m, scale);
}

glm::mat4 Node::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Node::WorldPosition() const {
  return glm::vec3(WorldMatrix()[3]);
}

void Node::SetWorldPosition(glm::vec3 world) {
  if (!parent_) {
    position = world;
    return;
  }
  // Needs a parent matrix that can be inverted, so no ancestor may have a scale of 0.
  position = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::mat3 Node::WorldRotation() const {
  glm::mat3 r = EulerToMatrix(rotation);
  // Built from the angles alone, so scale in the tree cannot distort it and its transpose is its
  // inverse.
  return parent_ ? parent_->WorldRotation() * r : r;
}

void Node::Attach(std::type_index t, std::unique_ptr<Component> c) {
  c->node_ = this;
  // Keyed by the exact type given to Add. The new component already exists when the old one is
  // destroyed here.
  std::erase_if(components_, [&](auto& e) { return e.first == t; });
  components_.emplace_back(t, std::move(c));
}

}  // namespace engine
