/*
 * Lends its lists to the physics world, which copies them when building the shape, so later edits
 * need refresh().
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/ColliderBindings.h"

namespace sky {

void MeshCollider::setMesh(std::vector<Vec3> v, std::vector<int> t) {
  vertices = std::move(v);
  triangles = std::move(t);
  // Does nothing while switched off; the new lists are read once it is switched on.
  refresh();
}

bool MeshCollider::shape(ShapeDesc& out) const {
  out.kind = convex ? ShapeDesc::Kind::ConvexHull : ShapeDesc::Kind::TriangleMesh;
  out.vertices = &vertices;
  out.triangles = &triangles;
  return true;
}

SKY_BIND(MeshCollider) {
  bindColliderCommon(b);
  b.field("convex", &MeshCollider::convex);
  b.field("vertices", &MeshCollider::vertices);
}

}  // namespace sky
