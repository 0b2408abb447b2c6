#pragma once
// How the colour picker widget is laid out inside its rectangle: the
// saturation/value square on the left, the hue strip on the right, the alpha
// strip along the bottom. Drawing and pointer handling share it.
#include "platform/core/Math.h"

namespace ui {

struct PickerGeometry {
  sky::Vec2 svMin, svSize;
  sky::Vec2 hueMin, hueSize;
  sky::Vec2 alphaMin, alphaSize;

  static PickerGeometry of(sky::Vec2 min, sky::Vec2 size) {
    PickerGeometry g;
    const float gap = size.x * 0.04f;
    const float alphaH = size.y * 0.12f;
    const float topH = size.y - alphaH - gap;
    const float hueW = size.x * 0.12f;
    g.svMin = {min.x, min.y + alphaH + gap};
    g.svSize = {size.x - hueW - gap, topH};
    g.hueMin = {min.x + size.x - hueW, min.y + alphaH + gap};
    g.hueSize = {hueW, topH};
    g.alphaMin = min;
    g.alphaSize = {size.x, alphaH};
    return g;
  }
};

}  // namespace ui
