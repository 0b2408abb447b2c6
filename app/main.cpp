#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>

#include "app/console/AnalyticsReport.h"
#include "app/console/LevelMap.h"
#include "app/console/Options.h"
#include "app/explore/Explorer.h"
#include "app/headless/HeadlessRunner.h"
#ifndef SKY_NO_WINDOW
#include "app/desktop/AppIcons.h"
#include "app/desktop/CarPicturesTool.h"
#include "app/desktop/CarSheet.h"
#include "app/desktop/ScenerySheet.h"
#include "app/desktop/DesktopRunner.h"
#endif

namespace {

#ifdef SKY_NO_WINDOW
// A build without a window (the headless runner under node): the window's
// modes say so and the headless runner does the rest.
int noWindow() {
  std::cerr << "error: this build runs headless only (--headless)" << std::endl;
  return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit the kernel would kill the game with SIGXFSZ in
  // the middle of a save; ignored, the write fails with EFBIG instead and the
  // saved state reports it like a full disk, and play goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  // The journey explorer takes its own arguments.
  if (argc > 1 && std::string(argv[1]) == "--explore") return explore::main(argc, argv);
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
  if (std::find(options.extra.begin(), options.extra.end(), "--car-sheet") != options.extra.end())
#ifdef SKY_NO_WINDOW
    return noWindow();
#else
    return desktop::runCarSheet(options, std::cout, std::cerr);
#endif
  if (std::find(options.extra.begin(), options.extra.end(), "--car-pictures") != options.extra.end())
#ifdef SKY_NO_WINDOW
    return noWindow();
#else
    return desktop::runCarPictures(options, std::cout, std::cerr);
#endif
  if (std::find(options.extra.begin(), options.extra.end(), "--app-icons") != options.extra.end())
#ifdef SKY_NO_WINDOW
    return noWindow();
#else
    return desktop::runAppIcons(options, std::cout, std::cerr);
#endif
  if (std::find(options.extra.begin(), options.extra.end(), "--scenery-sheet") != options.extra.end())
#ifdef SKY_NO_WINDOW
    return noWindow();
#else
    return desktop::runScenerySheet(options, std::cout, std::cerr);
#endif
  // scripts/play asks whether this build can open the game window.
  if (std::find(options.extra.begin(), options.extra.end(), "--has-window") != options.extra.end()) {
#ifdef SKY_NO_WINDOW
    return 1;
#else
    return 0;
#endif
  }
  if (!options.headless) {
#ifdef SKY_NO_WINDOW
    return noWindow();
#else
    // The window reports this machine's memory unless --memory-mb stands in.
    const bool memoryGiven = std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string(a) == "--memory-mb"; });
    return desktop::run(options, memoryGiven);
#endif
  }
  return headless::run(options);
}
