// The node build has no window: the game's window mode says so and the
// headless runner does the rest.
#include <iostream>

#include "app/desktop/DesktopRunner.h"

namespace desktop {

int run(const console::Options&, bool) {
  std::cerr << "error: this build runs headless only (--headless)" << std::endl;
  return 1;
}

}  // namespace desktop
