#include "platform/input/CanvasRect.h"

#include "platform/core/Object.h"
#include "platform/ui/UiRect.h"

namespace sky {

// Outermost rectangle first, each child resolved inside its parent. A
// recursion rather than a list of the chain: input controls ask every frame,
// and a frame must not allocate.
CanvasRect CanvasRect::of(const Object& object, Vec2 canvasSize) {
  CanvasRect rect = object.parent() ? of(*object.parent(), canvasSize) : CanvasRect{{0, 0}, canvasSize};
  if (const auto* r = object.getComponent<UiRect>()) {
    Vec2 mn, sz;
    r->resolve(rect.min, rect.size, mn, sz, canvasSize);
    rect = {mn, sz};
  }
  return rect;
}

}  // namespace sky
