#pragma once
// A perspective camera on a node. It looks along its node's local -Z axis with
// local +Y up, and converts between screen pixels (design space, origin bottom
// left, y up) and world points and rays.
#include <glm/glm.hpp>

#include "engine/node.h"

namespace engine {

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;  // unit length
};

class Camera : public Component {
 public:
  float fovY = 40.0f;  // vertical field of view in degrees
  float nearPlane = 0.3f;
  float farPlane = 2000.0f;

  // Width over height of what it shows: the display's.
  float Aspect() const;
  glm::mat4 View() const;
  glm::mat4 Projection() const;
  glm::vec3 Forward() const;

  // The world point seen at pixel (x, y) at distance z in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  // Pixel position (x, y) and distance in front of the camera (z).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
};

}  // namespace engine
