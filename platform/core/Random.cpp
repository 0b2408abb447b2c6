/*
 * Draws integers, reals and points from one generator, so equal seeds and equal call sequences
 * repeat on the same build.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace sky {

int Random::range(int min, int max) {
  // An empty range returns without advancing the generator.
  if (max <= min) return min;
  std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
  return static_cast<int>(d(gen_));
}

float Random::range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Closed interval: draw on a 2^24 grid including both ends.
  const std::uint64_t n = gen_() >> 40;  // 24 random bits
  const float t = static_cast<float>(static_cast<double>(n) / static_cast<double>((1u << 24) - 1));
  return min + (max - min) * t;
}

Vec3 Random::insideUnitSphere() {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  // Points outside the sphere are redrawn, which keeps the density uniform but makes the number of
  // draws vary.
  for (;;) {
    Vec3 p(d(gen_), d(gen_), d(gen_));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  for (;;) {
    Vec2 p(d(gen_), d(gen_));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace sky
