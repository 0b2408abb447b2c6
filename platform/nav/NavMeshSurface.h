#pragma once
// A navigation surface: BuildNavMesh() collects the solid colliders of its
// object and the object's children and keeps, in world space, every face a
// walker can stand on (faces whose upward slope is at most maxSlope): the
// tops of boxes and the walkable triangles of meshes. Triggers, switched-off
// colliders and round shapes add nothing.
//
// Tunables: maxSlope degrees from level ground (45).
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class NavMeshSurface : public Component {
 public:
  float maxSlope = 45;

  using Polygon = std::vector<Vec3>;
  void BuildNavMesh();
  const std::vector<Polygon>& polygons() const { return polygons_; }
  // How many times the surface was built (0 until the first build).
  int buildCount() const { return builds_; }
  float area() const;
  // Whether a point lies on a walkable face, within `height` metres above it.
  bool onSurface(Vec3 point, float height = 0.5f) const;

 private:
  std::vector<Polygon> polygons_;
  int builds_ = 0;
};

}  // namespace sky
