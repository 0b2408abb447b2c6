#pragma once
// Draws the UI widgets of the layout, in its order, over the 3D view:
// images (picture, colour, fill), buttons in their normal, hover, pressed
// and disabled looks, text labels, text inputs, colour pickers.
#include <string>

#include "app/ui/FittedText.h"
#include "app/render/UiBatch.h"
#include "app/ui/UiInput.h"
#include "app/ui/UiLayout.h"

namespace desktop {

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
