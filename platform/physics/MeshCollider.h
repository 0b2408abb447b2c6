#pragma once
// A collider made from vertex and triangle lists, so content can hand over
// procedural geometry. With `convex` the shape is the convex hull of the
// vertices (usable on a moving body); otherwise it is the triangle mesh
// itself, which only static colliders and kinematic bodies may use (on a
// dynamic body it falls back to the hull, with a message).
//
// Tunables: vertices (metres, the object's local space), triangles (three
// vertex indices per triangle), convex, plus those of Collider.
#include <vector>

#include "platform/physics/Collider.h"

namespace sky {

class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  bool convex = false;

  // Replaces the geometry and rebuilds the shape if the collider is live.
  void setMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  bool shape(ShapeDesc& out) const override;
};

}  // namespace sky
