#pragma once
// How the UI fits a label into its box; the UI renderer draws what this
// lays out and `ui check` measures it, so both see the same text.
#include <string>

#include "app/ui/FontAtlas.h"

namespace desktop {

// A label laid out in its box the way the UI draws it: at the pixel size of
// its font size on screen, shrunk (to at most about a third) until every
// word fits the box's width and the lines its height, centred vertically.
// `offset` is the layout's top below the box's top, in pixels.
struct FittedText {
  TextLayout layout;
  int px = 0;
  float offset = 0;
};
FittedText fitText(FontAtlas& atlas, int font, const std::string& str, float fontPx, float boxW, float boxH, Align align);

}  // namespace desktop
