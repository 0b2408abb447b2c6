#pragma once
#include "app/console/Options.h"

namespace desktop {

// Runs the game in a window. Returns the process exit status: 0, 1 when
// the window cannot open or a scripted command failed. Without
// `memoryGiven` the device reports this machine's memory, which picks the
// render profile.
int run(const console::Options& options, bool memoryGiven = false);

}  // namespace desktop
