#pragma once
// Finds UI text a player cannot read: every shown label whose glyphs, laid
// out and shrunk exactly as the UI draws them, leave their rectangle, and
// every one that a visible banner ad covers. It needs no GL: the font
// metrics come from the font files (the window passes its own atlas, a
// headless run one of its own over the same fonts).
#include <string>
#include <vector>

#include "app/ui/FontAtlas.h"
#include "platform/core/Engine.h"

namespace desktop {

// One line per problem, in draw order, for a window of width x height:
//   overflow PATH "TEXT" by N px
//   under banner PATH "TEXT"
// then what lies on controls, texts and icons and what the window's edge
// cuts (ui::checkOverlaps).
std::vector<std::string> checkUiText(sky::Engine& engine, Fonts& fonts, int width, int height);

// Every pressable control (and a full-screen ad's close control) smaller
// than minPixels on a side, then the smallest (ui::touchTargets).
std::vector<std::string> checkTouchTargets(sky::Engine& engine, int width, int height, float minPixels);

// The font set a headless run measures with: the game's fonts, no GL.
Fonts& headlessFonts();

}  // namespace desktop
