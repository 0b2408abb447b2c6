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
std::vector<std::string> checkUiText(sky::Engine& engine, Fonts& fonts, int width, int height);

// The font set a headless run measures with: the game's fonts, no GL.
Fonts& headlessFonts();

}  // namespace desktop
