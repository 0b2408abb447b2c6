// Written by scripts/level-matrix --author; do not edit by hand.
#include "content/records/AuthorData.h"

namespace content {

std::string_view authorTimesText() {
  return R"(# mode level ms car
classic 1 23140 2
classic 2 26300 2
park 1 33080 2
race 1 29700 2
)";
}

}  // namespace content
