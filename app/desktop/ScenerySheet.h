#pragma once
// `skystunt --scenery-sheet --out FILE.png`: the drawn-only scenery side by
// side for designers and reviews: the helicopter, the hot-air balloons, the
// obstacles of a hard level, a terrain island and the finish arch, each
// built by the same code the game uses and drawn offscreen with the game's
// renderer under the day sky, so it needs a GL context (a display, or
// xvfb-run).
#include <iosfwd>

#include "app/console/Options.h"

namespace desktop {

// 0 on success, 2 without --out, 1 when GL or the file fails.
int runScenerySheet(const console::Options& options, std::ostream& out, std::ostream& err);

}  // namespace desktop
