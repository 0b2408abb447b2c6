#pragma once
// Internal to platform/physics: a convex hull that also keeps the planes of
// its faces, so rays can be clipped against it exactly.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace sky {

class HullShape : public btConvexHullShape {
 public:
  // Call after the points are in; outward planes (n, d) with n.x + d <= 0 inside.
  void computePlanes();
  const std::vector<btVector4>& planes() const { return planes_; }

 private:
  std::vector<btVector4> planes_;
};

}  // namespace sky
