#pragma once
// Textured 3D meshes seen through the camera of their World3D subtree: the
// thrown die (a cube with one picture per face) and the decorative card-die.
// The renderer projects them with GLM and draws them as textured triangles,
// back faces culled, lit by one fixed light.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// What a mesh's surface shows. The main picture is "collection/name".
struct Material {
  std::string mainPicture;
  glm::vec4 color{1.0f};  // tint, multiplied with the picture

  // Shows another picture; an unknown "collection/name" leaves it unchanged and
  // returns false. An empty name clears it (the faces show the tint only).
  bool SetMainPicture(std::string_view collectionSlashName);
};

// A cube's faces are numbered like a die's: the face whose outward normal is
// the local axis below carries that value. Opposite faces add up to 7.
//   +Z 5, -Z 2, +Y 3, -Y 4, +X 6, -X 1
int CubeFaceOnAxis(glm::vec3 localAxis);  // 0 when the axis is not one of the six
glm::vec3 CubeFaceNormal(int face);       // local outward normal of face 1..6

class Mesh : public Component {
 public:
  enum class Shape {
    Cube,  // a box of `size`, centred on the node
    Quad,  // a flat rectangle in the node's XY plane facing +Z (a card in 3D)
  };
  // How the main picture covers a cube face without a picture of its own.
  enum class Mapping {
    Whole,     // the whole picture on every face
    Atlas3x2,  // a grid of 3 columns x 2 rows, faces 1 2 3 on top, 4 5 6 below
  };

  Shape shape = Shape::Cube;
  glm::vec3 size{1.0f};  // local units
  Material material;
  Mapping mapping = Mapping::Whole;
  bool enabled = true;   // the renderer switch
  bool lit = true;       // shade faces by their angle to the light
  bool cullBack = true;  // skip faces turned away from the camera
  // Faces are drawn far to near, lower layers first: a floor or table under
  // the die sits on a lower layer so it never covers it.
  int layer = 0;

  // Optional pictures per face, from faceCollection, index 0 = face 1. A face
  // with an empty name shows the material's main picture.
  std::string faceCollection;
  std::array<std::string, 6> facePictures;
  // Checks the name against faceCollection; false (and unchanged) when unknown
  // or when face is outside 1..6.
  bool SetFacePicture(int face, std::string_view name);
  const std::string& FacePicture(int face) const;
};

}  // namespace engine
