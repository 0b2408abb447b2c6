#include "platform/record/SlopeCorridor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sky {
namespace {

// The directions unscaled (lengths 1, sqrt 2 and sqrt 3): a projection is
// then a sum, and each interval bounds the unscaled projection by the
// radius times the direction's length.
using Projections = std::array<double, SlopeCorridor::kDirections>;

Projections project(const double v[3]) {
  const double x = v[0], y = v[1], z = v[2];
  return {x, y, z,                                  // the axes
          x + y, x - y, x + z, x - z, y + z, y - z,  // the face diagonals
          x + y + z, x + y - z, x - y + z, y + z - x};  // the body diagonals
}

constexpr double kSqrt2 = 1.4142135623730951, kSqrt3 = 1.7320508075688772;
constexpr double k1 = SlopeCorridor::kInside, k2 = SlopeCorridor::kInside * kSqrt2,
                 k3 = SlopeCorridor::kInside * kSqrt3;
constexpr Projections kHalfWidths = {k1, k1, k1, k2, k2, k2, k2, k2, k2, k3, k3, k3, k3};

}  // namespace

void SlopeCorridor::reset() {
  count_ = 0;
  intervals_ = false;
}

void SlopeCorridor::narrowMany(const double d[3], int gap, double radius) {
  if (!intervals_) {
    lo_.fill(-std::numeric_limits<double>::infinity());
    hi_.fill(std::numeric_limits<double>::infinity());
    intervals_ = true;
    for (int i = 0; i < count_; ++i) narrowIntervals(points_[i].d, points_[i].gap, points_[i].radius);
  }
  narrowIntervals(d, gap, radius);
}

void SlopeCorridor::narrowIntervals(const double d[3], int gap, double radius) {
  const Projections c = project(d);
  const double inv = 1.0 / gap;
  for (int i = 0; i < kDirections; ++i) {
    const double w = kHalfWidths[i] * radius;
    lo_[i] = std::max(lo_[i], (c[i] - w) * inv);
    hi_[i] = std::min(hi_[i], (c[i] + w) * inv);
  }
}

SlopeCorridor::Verdict SlopeCorridor::test(const double e[3], int gap, double slack) const {
  Verdict v = Verdict::kPasses;
  if (!intervals_) {
    // The line's point at each point's gap, against the point; the end's
    // slack moves that point by at most its share of it.
    const double inv = 1.0 / gap;
    for (int i = 0; i < count_; ++i) {
      const Point& p = points_[i];
      const double t = p.gap * inv;
      const double x = e[0] * t - p.d[0], y = e[1] * t - p.d[1], z = e[2] * t - p.d[2];
      const double d2 = x * x + y * y + z * z, far = p.radius + t * slack, near = p.radius - t * slack;
      if (d2 > far * far) return Verdict::kFails;
      if (near < 0 || d2 > near * near) v = Verdict::kUnsure;
    }
    return v;
  }
  const Projections c = project(e);
  const double g = gap;
  for (int i = 0; i < kDirections; ++i) {
    const double lo = lo_[i] * g, hi = hi_[i] * g, s = kHalfWidths[i] / kInside * slack;
    if (c[i] < lo - s || c[i] > hi + s) return Verdict::kFails;
    if (c[i] < lo + s || c[i] > hi - s) v = Verdict::kUnsure;
  }
  return v;
}

}  // namespace sky
