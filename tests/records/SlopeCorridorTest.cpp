// The slope corridor behind the pose tracks' key choice: a slope it lets
// through passes within the radius of every point given, with few points
// (kept exactly) and with many (kept as intervals), and its verdict on a
// line's end with slack holds for every end within the slack.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/record/SlopeCorridor.h"

using sky::SlopeCorridor;

namespace {

struct Point {
  double d[3];
  int gap;
  double radius;
};

bool passesEvery(const std::vector<Point>& points, const double e[3], int gap) {
  for (const Point& p : points) {
    const double t = static_cast<double>(p.gap) / gap;
    const double x = e[0] * t - p.d[0], y = e[1] * t - p.d[1], z = e[2] * t - p.d[2];
    if (std::sqrt(x * x + y * y + z * z) > p.radius) return false;
  }
  return true;
}

}  // namespace

TEST(SlopeCorridor, WhatItLetsThroughPassesEveryPointAndItsVerdictsHold) {
  std::mt19937 rng(9);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int points : {1, 3, SlopeCorridor::kExact, SlopeCorridor::kExact + 1, 40}) {
    SCOPED_TRACE(points);
    int passed = 0, refused = 0, sure = 0;
    for (int trial = 0; trial < 300; ++trial) {
      // Points about a line of slope `slope`, each within the radius or a
      // little past it, as motion along a curve gives.
      const double slope[3] = {u(rng), u(rng), u(rng)};
      SlopeCorridor c;
      c.reset();
      std::vector<Point> given;
      for (int g = 1; g <= points; ++g) {
        Point p{{slope[0] * g + 0.012 * u(rng), slope[1] * g + 0.012 * u(rng), slope[2] * g + 0.012 * u(rng)}, g, 0.035};
        c.narrow(p.d, p.gap, p.radius);
        given.push_back(p);
      }
      const int gap = points + 1;
      for (int k = 0; k < 20; ++k) {
        const double e[3] = {slope[0] * gap + 0.05 * u(rng), slope[1] * gap + 0.05 * u(rng), slope[2] * gap + 0.05 * u(rng)};
        const bool exact = passesEvery(given, e, gap);
        if (c.holds(e, gap)) {
          ASSERT_TRUE(exact) << "a slope it let through misses a point";
          ++passed;
        } else {
          ++refused;
        }
        // Every end within the slack gets the verdict the corridor gave.
        const double slack = 0.004;
        const SlopeCorridor::Verdict v = c.test(e, gap, slack);
        if (v == SlopeCorridor::Verdict::kUnsure) continue;
        ++sure;
        for (int n = 0; n < 8; ++n) {
          double dir[3] = {u(rng), u(rng), u(rng)};
          const double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
          const double near[3] = {e[0] + dir[0] / len * slack, e[1] + dir[1] / len * slack, e[2] + dir[2] / len * slack};
          ASSERT_EQ(c.holds(near, gap), v == SlopeCorridor::Verdict::kPasses);
        }
      }
    }
    // Both answers came up, and most verdicts were sure ones.
    EXPECT_GT(passed, 200);
    EXPECT_GT(refused, 200);
    EXPECT_GT(sure, 3000);
  }
  // No points: every slope passes.
  SlopeCorridor empty;
  empty.reset();
  const double far[3] = {1e6, -1e6, 3};
  EXPECT_TRUE(empty.holds(far, 1));
}
