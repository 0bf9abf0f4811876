/*
 * Fills a capacity-limited sprite list from one picture collection; adding or clearing unsets the
 * built flag until Build runs again.
 */
#include "engine/sprite_batch.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/pictures.h"

namespace engine {

// Capacity starts at 0, so Add refuses everything until this is called; Clear leaves it unchanged.
void SpriteBatch::Reserve(size_t n) {
  capacity_ = n;
  entries_.reserve(n);
}

bool SpriteBatch::Add(std::string_view picture, glm::vec3 position, glm::vec3 scale) {
  if (entries_.size() >= capacity_ || !Pictures::Has(collection, picture)) return false;
  entries_.push_back({std::string(picture), position, scale, glm::mat4(1.0f)});
  built_ = false;
  ++version_;
  return true;
}

void SpriteBatch::UpdateMatrices() {
  for (auto& e : entries_)
    e.placement = glm::scale(glm::translate(glm::mat4(1.0f), e.position), e.scale);
  ++version_;
}

void SpriteBatch::Build() {
  UpdateMatrices();
  built_ = true;
}

void SpriteBatch::Clear() {
  entries_.clear();
  built_ = false;
  ++version_;
}

}  // namespace engine
