#pragma once
// The slopes a straight line from an anchor may take and still pass within a
// radius of every point it has been given (a point d at `gap` steps from the
// anchor allows the slopes s with |s * gap - d| <= radius: a ball), at a cost
// per point and per question that does not grow with the number of points.
//
// The first kExact points are kept and asked exactly. From then on each ball
// is replaced by the polytope of thirteen directions (the three axes, the
// six face diagonals and the four body diagonals of a cube) inscribed in it,
// its faces at kInside times the radius, and the corridor keeps one interval
// of slopes per direction, the intersection of them all: a slope it lets
// through passes within the radius of every point; some slopes the balls
// would allow are refused (a direction between the faces keeps 89 % of the
// radius at worst).
#include <array>

namespace sky {

class SlopeCorridor {
 public:
  static constexpr int kExact = 6;
  static constexpr int kDirections = 13;
  // The largest ball inside the polytope over the smallest ball around it
  // (rounded down, so the polytope of kInside * radius fits the ball).
  static constexpr double kInside = 0.8864;

  // No points: every slope passes.
  void reset();
  // Only slopes within `radius` of d at `gap` steps (gap >= 1) from now on.
  // (The first points are only written down: inline, as most stretches
  // between kept poses end within a few steps.)
  void narrow(const double d[3], int gap, double radius) {
    if (!intervals_ && count_ < kExact)
      points_[count_++] = Point{{d[0], d[1], d[2]}, gap, radius};
    else
      narrowMany(d, gap, radius);
  }
  // The line of the slope e / gap passes the points given so far.
  bool holds(const double e[3], int gap) const { return test(e, gap, 0) == Verdict::kPasses; }
  // The same for every line whose end is within `slack` of e: whether all
  // of them pass, none, or some may and some not.
  enum class Verdict { kPasses, kFails, kUnsure };
  Verdict test(const double e[3], int gap, double slack) const;

 private:
  void narrowMany(const double d[3], int gap, double radius);
  void narrowIntervals(const double d[3], int gap, double radius);
  struct Point {
    double d[3];
    int gap;
    double radius;
  };
  std::array<Point, kExact> points_{};
  int count_ = 0;
  bool intervals_ = false;  // the points are in lo_ and hi_
  std::array<double, kDirections> lo_{}, hi_{};
};

}  // namespace sky
