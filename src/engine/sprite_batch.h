#pragma once
// A static sprite batch: a fixed list of sprites from one picture collection,
// placed in the node's local space and drawn together, one textured mesh per
// picture. Reserve room, add the entries, then Build; a built batch draws
// until it is cleared.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

class SpriteBatch : public Component {
 public:
  struct Entry {
    std::string picture;  // name in the batch's collection
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 placement{1.0f};  // local matrix, made by UpdateMatrices
  };

  std::string collection;
  // Size of an entry at scale 1, in local units; 0 means the picture's own
  // pixel size divided by pixelsPerUnit.
  glm::vec2 entrySize{0.0f};
  float pixelsPerUnit = 100.0f;
  glm::vec4 color{1.0f};
  bool colliders = false;  // batches never make colliders; kept for screens that switch it
  bool enabled = true;

  void Reserve(size_t entries);
  size_t Capacity() const { return capacity_; }
  // Adds an entry; false when the batch is full or the collection has no such
  // picture (nothing is added then).
  bool Add(std::string_view picture, glm::vec3 position, glm::vec3 scale);
  void UpdateMatrices();
  // Makes the batch drawable (and updates the matrices).
  void Build();
  bool Built() const { return built_; }
  void Clear();
  const std::vector<Entry>& Entries() const { return entries_; }
  // Changes with every change to the entries (the renderer keeps a drawn
  // batch until then).
  unsigned Version() const { return version_; }

 private:
  std::vector<Entry> entries_;
  unsigned version_ = 0;
  size_t capacity_ = 0;
  bool built_ = false;
};

}  // namespace engine
