#pragma once
// Figures that a benchmark works out itself (percentiles, ratios of two
// clocks read in the same frames, game seconds per wall second) and hands to
// the closing table, beside the ones main.cpp derives from benchmark times.
//
// A goal is declared once, where its benchmark lives (declareGoal, at static
// initialisation), so the table knows every goal before any benchmark runs:
// a goal whose benchmark ran and handed over no figure, or did not run at
// all, is a row marked NOT MEASURED, never a row that is not there.
#include <string>
#include <vector>

namespace bench {

enum class Unit { Nanoseconds, Ratio, PerSecond, Milliseconds, Megabytes, Kilobytes, FramesPerSecond, Count };

struct Figure {
  std::string what;
  double value = 0;
  double goal = 0;
  Unit unit = Unit::Nanoseconds;
  bool higherIsBetter = false;
  std::string measured;  // optional text for the "measured" column
  std::string baseline;  // optional text for the "baseline" column
};

struct Goal {
  std::string what;
  std::string benchmark;  // the function that measures it (as BENCHMARK names it)
  double goal = 0;
  Unit unit = Unit::Nanoseconds;
  bool higherIsBetter = false;
};

// Keeps `g` for the table; the reference stays valid for the program's life.
const Goal& declareGoal(Goal g);
const std::vector<const Goal*>& declaredGoals();

// The figure of a declared goal.
void report(const Goal& g, double value, std::string measured = {}, std::string baseline = {});

// Replaces an earlier figure of the same name: a benchmark may run more
// than once (repetitions), the table keeps the last.
void reportFigure(Figure f);
const std::vector<Figure>& reportedFigures();

}  // namespace bench
