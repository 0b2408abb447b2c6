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

// A build without a window (the headless runner under node): the window's
// modes say so and the headless runner does the rest.
[[maybe_unused]] int noWindow() {
  std::cerr << "error: this build runs headless only (--headless)" << std::endl;
  return 1;
}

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
  // The picture tools draw in a hidden window: one flag each.
  using Tool = int (*)(const console::Options&, std::ostream&, std::ostream&);
  struct WindowTool {
    const char* flag;
    Tool run;
  };
#ifdef SKY_NO_WINDOW
#define SKY_WINDOW_TOOL(f) nullptr
#else
#define SKY_WINDOW_TOOL(f) desktop::f
#endif
  const WindowTool tools[] = {{"--car-sheet", SKY_WINDOW_TOOL(runCarSheet)},
                              {"--car-pictures", SKY_WINDOW_TOOL(runCarPictures)},
                              {"--app-icons", SKY_WINDOW_TOOL(runAppIcons)},
                              {"--scenery-sheet", SKY_WINDOW_TOOL(runScenerySheet)}};
#undef SKY_WINDOW_TOOL
  for (const WindowTool& t : tools)
    if (std::find(options.extra.begin(), options.extra.end(), t.flag) != options.extra.end())
      return t.run ? t.run(options, std::cout, std::cerr) : noWindow();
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
