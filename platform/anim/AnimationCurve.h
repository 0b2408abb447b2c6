#pragma once
// A curve of keys (time, value) evaluated by linear interpolation between
// neighbouring keys and held flat before the first and after the last, the
// way effects shape a grow or a fade. An empty curve reads 0.
#include <vector>

namespace sky {

struct CurveKey {
  float time = 0;
  float value = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);

  float evaluate(float time) const;
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace sky
