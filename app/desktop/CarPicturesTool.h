#pragma once
// `skystunt --car-pictures --out FILE.png`: renders the menus' car pictures
// afresh from the car models (app/render/CarPictures) and writes them as an
// RGBA PNG; scripts/car-pictures writes app/render/CarPictures.png with it.
// Prints a line per car: how much of its cell it covers, whether it stays
// clear of the cell's edges, and how far it differs from the pictures built
// into this game, so a test sees when the committed image has fallen behind
// the models. Needs a GL context (a display, or xvfb-run).
#include <iosfwd>

#include "app/console/Options.h"

namespace desktop {

// 0 on success, 2 without --out, 1 when GL or the file fails.
int runCarPictures(const console::Options& options, std::ostream& out, std::ostream& err);

}  // namespace desktop
