// Distance along a level's path from where the last answer lay: it must give
// what measuring every segment gives, to the bit, wherever the point goes
// next (ahead, back, a far jump, off to the side) and on paths that pass
// near themselves, where a search that only walks from the last segment
// would stop at the wrong pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "content/Templates.h"
#include "content/levels/PathIndex.h"
#include "content/levels/TrackLevel.h"
#include "support/TestEngine.h"

namespace content {
namespace {

// A track that winds out and comes back beside itself and over itself: a
// lap 5 m above the way out, a hairpin, a stretch of repeated points.
std::vector<Vec3> windingPath() {
  std::vector<Vec3> path;
  for (int i = 0; i <= 120; ++i) path.emplace_back(std::sin(i * 0.05f) * 30, 0, i * 5.0f);
  for (int i = 0; i < 3; ++i) path.push_back(path.back());  // zero-length segments
  for (int i = 120; i >= 0; --i) path.emplace_back(std::sin(i * 0.05f) * 30 + 8, 5, i * 5.0f);  // back, beside and above
  for (int i = 0; i <= 40; ++i) path.emplace_back(8 + i * 0.5f, 5, -i * 0.25f);
  return path;
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(PathIndex, AgreesToTheBitWithMeasuringEverySegment) {
  const std::vector<Vec3> path = windingPath();
  PathIndex index;
  struct Case {
    const char* what;
    Vec3 p;
  };
  const Case cases[] = {
      {"start", {0, 0.5f, 0}},
      {"a little ahead", {1, 0.5f, 12}},
      {"further ahead", {5, 0.5f, 80}},
      {"back again", {0, 0.5f, 10}},
      {"a far jump ahead", {-10, 0.5f, 560}},
      {"between the two passes, nearer the way back", {6, 4, 300}},
      {"between the two passes, nearer the way out", {2, 1, 300}},
      {"exactly halfway between the passes", {4 + std::sin(60 * 0.05f) * 30, 2.5f, 300}},
      {"on a path point", path[200]},
      {"on the repeated points", path[121]},
      {"jump back to the start", {0, 0, -3}},
      {"far off to the side", {900, -50, 200}},
      {"past the end", {40, 5, -40}},
      {"beyond the far end", {0, 0, 2000}},
  };
  for (const Case& c : cases) {
    const float expected = PathIndex::scanAll(path, c.p);
    const float got = index.distanceAlong(path, c.p);
    EXPECT_TRUE(sameBits(got, expected)) << c.what << ": " << got << " against " << expected;
  }
  // A car's drive: small steps along the way out, then back along the
  // return pass, each answer from the one before.
  for (float z = 0; z < 600; z += 0.7f) {
    const Vec3 p(std::sin(z / 5 * 0.05f) * 30, 0.4f, z);
    ASSERT_TRUE(sameBits(index.distanceAlong(path, p), PathIndex::scanAll(path, p))) << "out at z " << z;
  }
  for (float z = 600; z > 0; z -= 0.7f) {
    const Vec3 p(std::sin(z / 5 * 0.05f) * 30 + 8, 5.4f, z);
    ASSERT_TRUE(sameBits(index.distanceAlong(path, p), PathIndex::scanAll(path, p))) << "back at z " << z;
  }
}

TEST(PathIndex, FollowsAChangedPathAndOddInput) {
  PathIndex index;
  std::vector<Vec3> path = windingPath();
  const Vec3 p(3, 0, 200);
  EXPECT_TRUE(sameBits(index.distanceAlong(path, p), PathIndex::scanAll(path, p)));
  // Changed in place, same length: the index must notice.
  for (Vec3& q : path) q.z += 100;
  EXPECT_TRUE(sameBits(index.distanceAlong(path, p), PathIndex::scanAll(path, p))) << "moved in place";
  path.resize(30);
  EXPECT_TRUE(sameBits(index.distanceAlong(path, p), PathIndex::scanAll(path, p))) << "shortened";

  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(index.distanceAlong(path, Vec3(nan, 0, 0)), 0) << "a point that is not a number";
  EXPECT_EQ(index.distanceAlong({}, p), 0) << "no path";
  EXPECT_EQ(index.distanceAlong({Vec3(1, 2, 3)}, p), 0) << "a single point";
  EXPECT_TRUE(sameBits(index.distanceAlong(path, p), PathIndex::scanAll(path, p))) << "and back to the path";
}

TEST(PathIndex, ALevelsOwnPathAnswersAsTheFullScan) {
  testing_support::LogCapture quiet;
  sky::Engine engine;
  registerTemplates(engine);
  sky::Object* root = engine.instantiate(levelTemplatePath(100));
  ASSERT_NE(root, nullptr);
  auto* level = root->getComponent<TrackLevel>();
  ASSERT_NE(level, nullptr);
  ASSERT_GT(level->path.size(), 100u);
  // Along the deck and a metre beside it, in driving order, then a few jumps.
  for (std::size_t i = 0; i + 1 < level->path.size(); ++i) {
    const Vec3 p = glm::mix(level->path[i], level->path[i + 1], 0.3f) + Vec3(1, 0.5f, 0);
    ASSERT_TRUE(sameBits(level->distanceAlongPath(p), PathIndex::scanAll(level->path, p))) << "at point " << i;
  }
  for (std::size_t i : {level->path.size() - 1, std::size_t{0}, level->path.size() / 2, std::size_t{3}}) {
    const Vec3 p = level->path[i] + Vec3(0, -30, 0);
    EXPECT_TRUE(sameBits(level->distanceAlongPath(p), PathIndex::scanAll(level->path, p))) << "below point " << i;
  }
}

}  // namespace
}  // namespace content
