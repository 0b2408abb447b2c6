#pragma once
// Figures that a benchmark works out itself (percentiles, ratios of two
// clocks read in the same frames, game seconds per wall second) and hands to
// the closing table, beside the ones main.cpp derives from benchmark times.
#include <string>
#include <vector>

namespace bench {

enum class Unit { Nanoseconds, Ratio, PerSecond, Milliseconds, Megabytes, Count };

struct Figure {
  std::string what;
  double value = 0;
  double goal = 0;
  Unit unit = Unit::Nanoseconds;
  bool higherIsBetter = false;
  std::string measured;  // optional text for the "measured" column
  std::string baseline;  // optional text for the "baseline" column
};

// Replaces an earlier figure of the same name: a benchmark may run more
// than once (repetitions), the table keeps the last.
void reportFigure(Figure f);
const std::vector<Figure>& reportedFigures();

}  // namespace bench
