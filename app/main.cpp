#include <algorithm>
#include <iostream>

#include "app/console/AnalyticsReport.h"
#include "app/console/LevelMap.h"
#include "app/console/Options.h"
#include "app/desktop/DesktopRunner.h"
#include "app/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
  console::Options options;
  if (std::string error = console::parseOptions(argc, argv, options); !error.empty()) {
    std::cerr << "error: " << error << "\n" << console::usageText();
    return 2;
  }
  if (options.help) {
    std::cout << console::usageText();
    return 0;
  }
  if (options.levelMap) return console::runLevelMap(options, std::cout, std::cerr);
  if (std::find(options.extra.begin(), options.extra.end(), "--analytics-report") != options.extra.end())
    return console::runAnalyticsReport(options, std::cout, std::cerr);
  // scripts/play asks whether this build can open the game window.
  if (std::find(options.extra.begin(), options.extra.end(), "--has-window") != options.extra.end()) return 0;
  if (!options.headless) return desktop::run(options);
  return headless::run(options);
}
