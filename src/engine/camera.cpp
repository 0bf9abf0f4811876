/*
 * Converts between world space and screen pixels for a camera that looks along its node's negative
 * z axis. Screen y counts up from the bottom, and the display size is read at each call, so
 * results follow a change of size. ScreenToWorldPoint and WorldToScreenPoint undo each other, with
 * z as the depth in front of the camera.
 */
#include "engine/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/display.h"

namespace engine {

glm::vec3 Camera::Forward() const {
  return glm::normalize(node().WorldRotation() * glm::vec3(0, 0, -1));
}

glm::mat4 Camera::View() const {
  glm::mat4 world =
      glm::translate(glm::mat4(1.0f), node().WorldPosition()) * glm::mat4(node().WorldRotation());
  return glm::inverse(world);
}

float Camera::Aspect() const {
  return float(Display::Width()) / float(Display::Height());
}

glm::mat4 Camera::Projection() const {
  return glm::perspective(glm::radians(fovY), Aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 s) const {
  // On an 800 by 600 display, (400, 300) gives (0, 0), the middle of the view.
  float ndcX = 2.0f * s.x / float(Display::Width()) - 1.0f;
  float ndcY = 2.0f * s.y / float(Display::Height()) - 1.0f;
  float tanHalf = std::tan(glm::radians(fovY) * 0.5f);
  glm::vec3 dirCam(ndcX * tanHalf * Aspect(), ndcY * tanHalf, -1.0f);
  glm::mat3 rot = node().WorldRotation();
  return {node().WorldPosition(), glm::normalize(rot * dirCam)};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 s) const {
  // Distance is measured along the view axis, as a depth.
  Ray r = ScreenPointToRay({s.x, s.y});
  float cosAngle = glm::dot(r.direction, Forward());
  // A ray 60 degrees off the view axis has cosine 0.5, so a depth of 25 means going 50 along it.
  // Depth 0 gives the camera's own position.
  return r.origin + r.direction * (s.z / cosAngle);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 w) const {
  glm::vec4 clip = Projection() * View() * glm::vec4(w, 1.0f);
  glm::vec3 camSpace = glm::vec3(View() * glm::vec4(w, 1.0f));
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f * float(Display::Width()),
          (ndc.y + 1.0f) * 0.5f * float(Display::Height()), -camSpace.z};
}

}  // namespace engine
