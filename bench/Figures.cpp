#include "Figures.h"

#include <algorithm>

namespace bench {
namespace {
std::vector<Figure>& store() {
  static std::vector<Figure> figures;
  return figures;
}
}  // namespace

void reportFigure(Figure f) {
  auto& all = store();
  auto same = std::find_if(all.begin(), all.end(), [&](const Figure& g) { return g.what == f.what; });
  if (same != all.end()) *same = std::move(f);
  else all.push_back(std::move(f));
}

const std::vector<Figure>& reportedFigures() { return store(); }

}  // namespace bench
