#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty), used to place
// UI elements from canvas units into window pixels through the rotations
// and scales of their transforms.
#include <cmath>

#include "platform/core/Math.h"

namespace ui {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  sky::Vec2 apply(sky::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ o: applies o first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
  }
  Affine2 inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // How many pixels one unit covers (the mean of the axes' scales).
  float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
  bool axisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

  static Affine2 translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 rotation(float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace ui
