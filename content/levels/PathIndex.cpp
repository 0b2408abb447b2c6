#include "content/levels/PathIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace content {

namespace {

// One segment measured against p: squared distance to it and where along
// it the nearest point lies (0..1). Both the scan and the index use this,
// so they agree to the bit.
struct Nearest {
  float d2;
  float t;
};

inline Nearest measure(Vec3 a, Vec3 b, float len2, Vec3 p) {
  const Vec3 ab = b - a;
  const float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const float d2 = glm::dot(p - (a + ab * t), p - (a + ab * t));
  return {d2, t};
}

inline float lengthSquared(Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  return glm::dot(ab, ab);
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

float PathIndex::scanAll(const std::vector<Vec3>& path, Vec3 p) {
  float best = std::numeric_limits<float>::max(), bestAt = 0, along = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float len2 = lengthSquared(path[i - 1], path[i]);
    const Nearest n = measure(path[i - 1], path[i], len2, p);
    const float len = std::sqrt(len2);
    if (n.d2 < best) {
      best = n.d2;
      bestAt = along + n.t * len;
    }
    along += len;
  }
  return bestAt;
}

void PathIndex::rebuild(const std::vector<Vec3>& path) {
  built_ = path;
  const std::size_t n = path.size();
  length2_.assign(n, 0);
  length_.assign(n, 0);
  along_.assign(n, 0);
  float along = 0;
  for (std::size_t i = 1; i < n; ++i) {
    length2_[i] = lengthSquared(path[i - 1], path[i]);
    const float len = std::sqrt(length2_[i]);
    length_[i] = len;
    along_[i] = along;
    along += len;
  }
  runs_.clear();
  for (std::size_t first = 1; first < n; first += kRun) {
    const std::size_t end = std::min(n, first + kRun);  // segments first..end-1 use points first-1..end-1
    Vec3 lo = path[first - 1], hi = lo;
    for (std::size_t i = first; i < end; ++i) {
      lo = glm::min(lo, path[i]);
      hi = glm::max(hi, path[i]);
    }
    Run r;
    r.centre = 0.5f * (lo + hi);
    for (std::size_t i = first - 1; i < end; ++i) r.radius = std::max(r.radius, glm::distance(r.centre, path[i]));
    runs_.push_back(r);
  }
  groups_.clear();
  for (std::size_t first = 0; first < runs_.size(); first += kGroup) {
    const std::size_t end = std::min(runs_.size(), first + kGroup);
    Vec3 lo = runs_[first].centre - runs_[first].radius, hi = runs_[first].centre + runs_[first].radius;
    for (std::size_t r = first; r < end; ++r) {
      lo = glm::min(lo, runs_[r].centre - runs_[r].radius);
      hi = glm::max(hi, runs_[r].centre + runs_[r].radius);
    }
    Run g;
    g.centre = 0.5f * (lo + hi);
    for (std::size_t r = first; r < end; ++r)
      g.radius = std::max(g.radius, glm::distance(g.centre, runs_[r].centre) + runs_[r].radius);
    groups_.push_back(g);
  }
  last_ = 1;
}

float PathIndex::distanceAlong(const std::vector<Vec3>& path, Vec3 p) {
  const std::size_t n = path.size();
  if (n < 2) return 0;
  if (!finite(p)) return scanAll(path, p);
  if (built_.size() != n || std::memcmp(built_.data(), path.data(), n * sizeof(Vec3)) != 0) rebuild(path);

  float best = std::numeric_limits<float>::max(), bestT = 0;
  std::size_t bestI = 0;
  auto consider = [&](std::size_t i) {
    const Nearest m = measure(path[i - 1], path[i], length2_[i], p);
    // The scan keeps the first of equally near segments.
    if (m.d2 < best || (m.d2 == best && i < bestI)) {
      best = m.d2;
      bestT = m.t;
      bestI = i;
    }
  };
  // From where the last answer was: the car has moved a little since, so
  // this segment or one beside it bounds the search tightly.
  const std::size_t seed = std::min(last_, n - 1);
  consider(seed);
  if (seed + 1 < n) consider(seed + 1);
  // The nearest anything within a sphere can be, made a little smaller so
  // that rounding never passes over a sphere that holds the answer.
  auto tooFar = [&](const Run& sphere) {
    const float gap = glm::distance(p, sphere.centre) - sphere.radius * 1.001f - 0.01f;
    return gap > 0 && std::isfinite(gap) && gap * gap * 0.999f > best;
  };
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    if (tooFar(groups_[g])) continue;
    const std::size_t firstRun = g * kGroup, endRun = std::min(runs_.size(), firstRun + kGroup);
    for (std::size_t r = firstRun; r < endRun; ++r) {
      if (tooFar(runs_[r])) continue;
      const std::size_t first = 1 + r * kRun, end = std::min(n, first + kRun);
      for (std::size_t i = first; i < end; ++i) consider(i);
    }
  }
  if (bestI == 0) return 0;
  last_ = bestI;
  return along_[bestI] + bestT * length_[bestI];
}

}  // namespace content
