#pragma once
#include "app/console/Options.h"

namespace desktop {

// Runs the game in a window. Returns the process exit status: 0, 1 when
// the window cannot open or a scripted command failed.
int run(const console::Options& options);

}  // namespace desktop
