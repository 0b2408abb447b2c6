/*
 * Holds the declared goals and the reported figures in function-local statics, built on first use,
 * so other files can declare goals during static initialisation in whatever order they run.
 */
#include "Figures.h"

#include <algorithm>
#include <deque>

namespace bench {
namespace {
std::vector<Figure>& store() {
  static std::vector<Figure> figures;
  return figures;
}
std::vector<const Goal*>& goalList() {
  static std::vector<const Goal*> all;
  return all;
}
}  // namespace

const Goal& declareGoal(Goal g) {
  // A deque keeps the goals where they are as more are declared.
  static std::deque<Goal> goals;
  goals.push_back(std::move(g));
  // The pointer is taken from the stored copy, not from the parameter, which ends with the call.
  goalList().push_back(&goals.back());
  return goals.back();
}

const std::vector<const Goal*>& declaredGoals() { return goalList(); }

void report(const Goal& g, double value, std::string measured, std::string baseline) {
  reportFigure({g.what, value, g.goal, g.unit, g.higherIsBetter, std::move(measured), std::move(baseline)});
}

void reportFigure(Figure f) {
  auto& all = store();
  auto same = std::find_if(all.begin(), all.end(), [&](const Figure& g) { return g.what == f.what; });
  // A repeated name overwrites in place, so the row keeps its position.
  if (same != all.end()) *same = std::move(f);
  else all.push_back(std::move(f));
}

const std::vector<Figure>& reportedFigures() { return store(); }

}  // namespace bench
