#pragma once
// Internal to platform/physics: exact ray tests against Bullet shapes.
// Bullet's own ray test reaches convex shapes through an iterative cast
// whose error grows with the shape's size (centimetres on a long deck),
// enough to shake a car's suspension; boxes, spheres, capsules and hulls are
// solved here in closed form instead. Triangle meshes keep Bullet's test,
// which is exact. A ray that starts inside a convex shape does not hit it.
#include <btBulletDynamicsCommon.h>

namespace sky {

struct ShapeRayHit {
  btScalar fraction = 1;  // along the segment, 0..1; only nearer hits replace it
  btVector3 normal{0, 1, 0};
  int part = -1;          // child index of the compound the hit came from
};

// Tests the segment from -> to (world space) against `shape` placed at `xf`;
// updates `hit` when it finds a nearer entry point.
bool raySegmentShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& xf,
                     const btVector3& from, const btVector3& to, ShapeRayHit& hit, int part = -1);

}  // namespace sky
