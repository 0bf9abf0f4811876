/*
 * Checks picture names before a material or cube face takes them, and maps cube faces to their
 * outward axes and back through one table. A rejected name leaves the old picture in place.
 */
#include "engine/mesh.h"

#include <cmath>

#include "engine/pictures.h"

namespace engine {

bool Material::SetMainPicture(std::string_view p) {
  if (p.empty()) {
    mainPicture.clear();
    return true;
  }
  auto slash = p.find('/');
  // Only the first slash splits the name: "a/b/c" looks for "b/c" in collection "a".
  if (slash == std::string_view::npos || !Pictures::Has(p.substr(0, slash), p.substr(slash + 1)))
    return false;
  mainPicture = std::string(p);
  return true;
}

namespace {
struct AxisFace {
  glm::vec3 axis;
  int face;
};
constexpr AxisFace kFaces[] = {{{0, 0, 1}, 5},  {{0, 0, -1}, 2}, {{0, 1, 0}, 3},
                               {{0, -1, 0}, 4}, {{1, 0, 0}, 6},  {{-1, 0, 0}, 1}};
}  // namespace

// The tolerance absorbs rounding in a rotated axis, but the length must be 1: (0, 0, 2) gives 0.
int CubeFaceOnAxis(glm::vec3 a) {
  for (auto& f : kFaces)
    if (glm::length(a - f.axis) < 1e-4f) return f.face;
  return 0;
}

glm::vec3 CubeFaceNormal(int face) {
  for (auto& f : kFaces)
    if (f.face == face) return f.axis;
  return glm::vec3(0.0f);
}

bool Mesh::SetFacePicture(int face, std::string_view name) {
  if (face < 1 || face > 6) return false;
  if (!name.empty() && !Pictures::Has(faceCollection, name)) return false;
  facePictures[size_t(face - 1)] = std::string(name);
  return true;
}

const std::string& Mesh::FacePicture(int face) const {
  // Static, so the reference returned for a bad face number stays valid.
  static const std::string none;
  if (face < 1 || face > 6) return none;
  return facePictures[size_t(face - 1)];
}

}  // namespace engine
