#pragma once
// Where a UI element sits on the canvas the screen shows (canvas units,
// origin bottom left; 1920x1080 at 16:9, wider or taller at other aspects,
// see Input::canvasSize): its UiRect resolved through the UiRects above it.
// Objects without a UiRect pass their parent's rectangle through.
#include "platform/core/Math.h"

namespace sky {

class Object;

struct CanvasRect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  bool contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  Vec2 center() const { return min + size * 0.5f; }

  static CanvasRect of(const Object& object, Vec2 canvasSize);
};

}  // namespace sky
