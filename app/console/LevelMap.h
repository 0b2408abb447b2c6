#pragma once
// `skystunt --level-map N --out FILE.png`: a top-down picture of a generated
// level (N = 1..100, "park" or "race") for designers and reviews: the sea,
// rock islands, the deck shaded by height, narrow beams, curbs, the driving
// path, checkpoints, coins, boosters, obstacles, the start and the finish.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/console/Options.h"

namespace content {
struct LevelLayout;
}

namespace console {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGB, rows top to bottom
};

RgbImage drawLevelMap(const content::LevelLayout& layout, int maxSide = 3200);
// A compressed PNG of the image; empty when the image is malformed.
std::vector<std::uint8_t> encodePng(const RgbImage& image);
// Runs the --level-map option: 0 on success, 2 on bad input, 1 when the file
// cannot be written.
int runLevelMap(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace console
