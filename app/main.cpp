#include <iostream>

#include "app/console/Options.h"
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
  if (!options.headless) {
    std::cerr << "The desktop window is not part of this build yet; run with --headless "
                 "(scripts/play runs a headless demo).\n";
    return 2;
  }
  return headless::run(options);
}
