#pragma once
// Internal to platform/physics: exact ray tests against Bullet shapes.
// Bullet's own ray test reaches convex shapes through an iterative cast
// whose error grows with the shape's size (centimetres on a long deck),
// enough to shake a car's suspension; boxes, spheres, capsules and hulls are
// solved here in closed form instead. Triangle meshes keep Bullet's test,
// which is exact (or the equivalent shared test below). A ray that starts inside a convex shape does not hit it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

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

// Several segments (world space) against one triangle mesh placed at `xf`:
// the triangles near all of them are gathered in one walk of the mesh's
// tree, then each segment in `mask` is tested against those. Updates hits[i]
// where segment i finds a nearer point and returns the mask of those. Both
// faces count and the normal faces the segment's start, as in Bullet's own
// mesh test. `scratch` holds the gathered corners between calls.
std::uint32_t raySegmentsMesh(const btBvhTriangleMeshShape& mesh, const btTransform& xf, const btVector3* from,
                              const btVector3* to, std::uint32_t mask, ShapeRayHit* hits, int part,
                              std::vector<btVector3>& scratch);

}  // namespace sky
