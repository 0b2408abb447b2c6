/*
 * Sorts the keys once at construction, so that evaluate can find the pair around a time by binary
 * search.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace sky {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}});
}

float AnimationCurve::evaluate(float t) const {
  if (keys_.empty() || std::isnan(t)) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The returns above leave a key on each side of t, so hi - 1 exists. Keys (0, 0) and (2, 10) at
  // t = 0.5 give 2.5.
  const auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const auto lo = hi - 1;
  const float span = hi->time - lo->time;
  if (span <= 0) return hi->value;
  return lo->value + (hi->value - lo->value) * ((t - lo->time) / span);
}

}  // namespace sky
