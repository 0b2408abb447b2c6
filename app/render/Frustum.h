#pragma once
// View-frustum planes from a view-projection matrix, and box tests against
// them (conservative: a box that might be visible counts as visible).
#include "platform/core/Math.h"

namespace desktop {

struct Aabb {
  sky::Vec3 min{0};
  sky::Vec3 max{0};
  bool valid = false;
  void add(const sky::Vec3& p) {
    if (!valid) {
      min = max = p;
      valid = true;
    } else {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
  }
  void add(const Aabb& b) {
    if (b.valid) {
      add(b.min);
      add(b.max);
    }
  }
  sky::Vec3 center() const { return (min + max) * 0.5f; }
  // The box of a local box after an affine transform.
  static Aabb transformed(const sky::Vec3& lmin, const sky::Vec3& lmax, const sky::Mat4& m);
};

class Frustum {
 public:
  explicit Frustum(const sky::Mat4& viewProj);
  bool visible(const Aabb& box) const;

 private:
  sky::Vec4 planes_[6];
};

}  // namespace desktop
