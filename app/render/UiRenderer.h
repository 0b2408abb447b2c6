#pragma once
// Draws the UI widgets of the layout, in its order, over the 3D view:
// images (picture, colour, fill), buttons in their normal, hover, pressed
// and disabled looks, text labels, text inputs, colour pickers.
#include <string>

#include "app/ui/FontAtlas.h"
#include "app/render/UiBatch.h"
#include "app/ui/UiLayout.h"

namespace desktop {

// What the pointer is doing to the widgets, from UiInput.
struct PointerLook {
  const sky::Object* hovered = nullptr;
  const sky::Object* pressed = nullptr;
  const sky::Object* focused = nullptr;  // the text input being typed into
};

struct Fonts {
  FontAtlas atlas;
  int ui = -1;       // bold, for the game's labels
  int regular = -1;  // typed text
  int mono = -1;     // console and overlays
};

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

class UiRenderer {
 public:
  UiRenderer(UiBatch& batch, Fonts& fonts) : batch_(batch), fonts_(fonts) {}

  void draw(const UiLayout& layout, const PointerLook& pointer, double time);

  // Text in a box of frame `m` (own-space units), wrapped to the box width,
  // centred vertically, shrunk when a word would not fit its width or the
  // lines its height (fitText).
  void text(const Affine2& m, sky::Vec2 min, sky::Vec2 size, const std::string& str, float fontSize, sky::Color color,
            Align align, int font, bool shadow = true);

 private:
  UiBatch& batch_;
  Fonts& fonts_;
};

}  // namespace desktop
