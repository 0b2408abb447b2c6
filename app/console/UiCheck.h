#pragma once
// The text check behind `ui check`: the desktop game installs one that
// measures with its font atlas, the headless runner one with the same fonts
// read without GL. Each returns one line per problem for a window size.
#include <functional>
#include <string>
#include <vector>

namespace console {

struct UiChecker {
  std::function<std::vector<std::string>(int width, int height)> check;
  // The touch-target check: controls smaller than minPixels on a side.
  std::function<std::vector<std::string>(int width, int height, float minPixels)> touch;
  int width = 0, height = 0;  // the size checked when the command names none
};

void setUiChecker(UiChecker checker);

}  // namespace console
