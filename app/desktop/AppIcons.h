#pragma once
// skystunt --app-icons --out DIR: the installed app's icons (the picture
// "app_icon" at 192 and 512 pixels square) drawn by the UI's own painter in
// a hidden GL window, written as DIR/icon-192.png and DIR/icon-512.png.
// The browser build ships them from app/web/page (tools/app_icons.sh).
#include <ostream>

#include "app/console/Options.h"

namespace desktop {

int runAppIcons(const console::Options& options, std::ostream& out, std::ostream& err);

}  // namespace desktop
