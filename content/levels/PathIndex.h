#pragma once
// Answers "how far along the path is the point of it nearest to p" without
// measuring every segment each time: segment lengths and their running sum
// are kept, segments are grouped in runs with a bounding sphere each, runs
// in groups with a sphere round theirs, and the search starts from the
// segment the last answer lay on. A run or group whose sphere is further
// from p than the best segment found so far cannot hold a nearer one and is
// passed over, so a long path costs a look at each group and at the runs
// near p. The answer is the one a measure of
// every segment in order gives (the first of equally near segments wins),
// to the bit: the same arithmetic on the same segments.
//
// The index is rebuilt whenever the path it was built from differs from
// the one asked about.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace content {

using sky::Vec3;

class PathIndex {
 public:
  // Arc length along `path` of the point of the path nearest to `p`; 0 for
  // a path of fewer than two points or a point that is not finite.
  float distanceAlong(const std::vector<Vec3>& path, Vec3 p);
  // The same by measuring every segment (the reference the index keeps to).
  static float scanAll(const std::vector<Vec3>& path, Vec3 p);

  // Segments in a run, runs in a group.
  static constexpr std::size_t kRun = 16;
  static constexpr std::size_t kGroup = 8;

 private:
  struct Run {
    Vec3 centre{0, 0, 0};
    float radius = 0;
  };
  void rebuild(const std::vector<Vec3>& path);

  std::vector<Vec3> built_;     // the path the index describes
  std::vector<float> length2_;  // squared length of segment i (points i-1 to i), [0] unused
  std::vector<float> length_;   // its length
  std::vector<float> along_;    // arc length at point i-1, for segment i
  std::vector<Run> runs_;       // run r holds segments 1 + r*kRun ...
  std::vector<Run> groups_;     // group g holds runs g*kGroup ...
  std::size_t last_ = 1;        // the segment of the last answer
};

}  // namespace content
