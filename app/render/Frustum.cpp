/*
 * Computes axis-aligned boxes around transformed local boxes, and tests boxes against the six
 * planes of a view-projection matrix.
 */
#include "app/render/Frustum.h"

#include <cmath>

namespace desktop {

Aabb Aabb::transformed(const sky::Vec3& lmin, const sky::Vec3& lmax, const sky::Mat4& m) {
  // Arvo's method: the centre moves, the half extents go through |M|.
  const sky::Vec3 c = (lmin + lmax) * 0.5f, e = (lmax - lmin) * 0.5f;
  const sky::Vec3 wc = sky::Vec3(m * sky::Vec4(c, 1));
  sky::Vec3 we(0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) we[i] += std::fabs(m[j][i]) * e[j];
  Aabb b;
  b.min = wc - we;
  b.max = wc + we;
  b.valid = true;
  return b;
}

Frustum::Frustum(const sky::Mat4& vp) {
  // glm indexes columns, so the transpose makes t[i] row i.
  const sky::Mat4 t = glm::transpose(vp);
  planes_[0] = t[3] + t[0];
  planes_[1] = t[3] - t[0];
  planes_[2] = t[3] + t[1];
  planes_[3] = t[3] - t[1];
  planes_[4] = t[3] + t[2];
  planes_[5] = t[3] - t[2];
}

bool Frustum::visible(const Aabb& b) const {
  if (!b.valid) return false;
  for (const sky::Vec4& p : planes_) {
    // This is the corner farthest along the plane's normal: if even it lies outside, the whole box
    // does. Only the sign matters, so the planes need no normalising.
    const sky::Vec3 pos(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z);
    if (p.x * pos.x + p.y * pos.y + p.z * pos.z + p.w < 0) return false;
  }
  return true;
}

}  // namespace desktop
