/*
 * Finds the faces with Bullet's hull computer, derives a normal from each face's corners and turns
 * it away from the mean vertex.
 */
#include "platform/physics/HullShape.h"

#include <LinearMath/btConvexHullComputer.h>

namespace sky {

void HullShape::computePlanes() {
  planes_.clear();
  const int n = getNumPoints();
  // Fewer than four points enclose no volume, so the list stays empty.
  if (n < 4) return;
  btConvexHullComputer hull;
  hull.compute(&getUnscaledPoints()[0].x(), sizeof(btVector3), n, 0, 0);
  btVector3 centre(0, 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i) centre += hull.vertices[i];
  if (hull.vertices.size() > 0) centre /= static_cast<btScalar>(hull.vertices.size());
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const btConvexHullComputer::Edge* e = first;
    std::vector<btVector3> corner;
    // The limit of 64 corners ends the walk even if it never returns to its first edge.
    do {
      corner.push_back(hull.vertices[e->getTargetVertex()]);
      e = e->getNextEdgeOfFace();
    } while (e != first && corner.size() < 64);
    if (corner.size() < 3) continue;
    // Newell's method: a stable normal for any planar polygon.
    btVector3 normal(0, 0, 0);
    for (std::size_t i = 0; i < corner.size(); ++i) {
      const btVector3& a = corner[i];
      const btVector3& b = corner[(i + 1) % corner.size()];
      normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                          (a.x() - b.x()) * (a.y() + b.y()));
    }
    if (normal.length2() < 1e-12f) continue;
    normal.normalize();
    btScalar d = -normal.dot(corner[0]);
    // The centre must give a negative value: normal (0, -1, 0) through y = 1 has d = 1, so both
    // flip to (0, 1, 0) and -1.
    if (normal.dot(centre) + d > 0) {
      normal = -normal;
      d = -d;
    }
    planes_.emplace_back(normal.x(), normal.y(), normal.z(), d);
  }
}

}  // namespace sky
