#pragma once
// The game's one seedable random source.
#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace sky {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // [min, max); returns min when the range is empty.
  int range(int min, int max);
  // [min, max], both ends included; the bounds may come in either order.
  float range(float min, float max);
  // [0, 1].
  float value() { return range(0.0f, 1.0f); }
  // A point inside (or on) the unit sphere, uniformly distributed.
  Vec3 insideUnitSphere();
  Vec2 insideUnitCircle();

 private:
  std::mt19937_64 gen_;
};

}  // namespace sky
