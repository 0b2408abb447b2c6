#pragma once
#include "app/console/Options.h"

namespace headless {

// Runs the game without a window at a fixed frame rate, driven by console
// commands. Returns the process exit status: 0, or 1 if a command failed.
int run(const console::Options& options);

}  // namespace headless
