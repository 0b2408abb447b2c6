#pragma once
// `skystunt --car-sheet --out FILE.png`: the ten player cars side by side,
// each from the garage's three-quarter view and from the side, with their
// names, for designers and reviews. Each car is built from its template as
// the garage shows it (factory paint, item 0 of every part) on a small
// stage and drawn offscreen with the game's renderer, so it needs a GL
// context (a display, or xvfb-run).
#include <iosfwd>

#include "app/console/Options.h"

namespace desktop {

// 0 on success, 2 without --out, 1 when GL or the file fails.
int runCarSheet(const console::Options& options, std::ostream& out, std::ostream& err);

}  // namespace desktop
