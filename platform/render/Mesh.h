#pragma once
// Triangle geometry built in code. Shared by reference between renderers and
// mesh colliders. Winding: counter-clockwise seen from the front.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;  // optional per-vertex tint
  std::vector<std::uint32_t> indices;

  // Bounds in local space (recomputed by recalculateBounds).
  Vec3 boundsMin{0, 0, 0};
  Vec3 boundsMax{0, 0, 0};
  void recalculateBounds();
  // Flat-ish normals from the triangles, for meshes built without them.
  void recalculateNormals();
  // Appends `other` transformed by `m` (for merging static scenery).
  void append(const Mesh& other, const Mat4& m);

  // Primitives, centred on the origin unless stated.
  static std::shared_ptr<Mesh> box(Vec3 size);
  static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 16);  // along Y
  static std::shared_ptr<Mesh> sphere(float radius, int segments = 16);
  static std::shared_ptr<Mesh> plane(float width, float depth, int cells = 1);  // facing +Y
  // A wedge rising along +Z from height 0 to `size.y` (ramps).
  static std::shared_ptr<Mesh> wedge(Vec3 size);
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace sky
