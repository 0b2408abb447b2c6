/*
 * Turns pointer positions into drag state and calls the operations bound to each stage. drag() and
 * endDrag() do nothing while no drag is in progress.
 */
#include "platform/ui/DragSurface.h"

#include "platform/core/Log.h"

namespace sky {

void DragSurface::beginDrag(Vec2 at) {
  if (!isActiveAndEnabled()) return;
  dragging = true;
  position = at;
  delta = totalDelta = Vec2(0);
  fire(onBeginDrag);
}

void DragSurface::drag(Vec2 at) {
  if (!dragging) return;
  // Measured before position is overwritten: moving from (10, 10) to (15, 10) gives (5, 0).
  delta = at - position;
  totalDelta += delta;
  position = at;
  fire(onDrag);
}

void DragSurface::endDrag() {
  if (!dragging) return;
  // Cleared before the end handlers run; totalDelta stays readable for them.
  dragging = false;
  delta = Vec2(0);
  fire(onEndDrag);
}

void DragSurface::fire(const std::vector<ButtonAction>& actions) {
  const auto copy = actions;  // a handler may rewire this surface
  for (const auto& a : copy) {
    if (Component* t = a.target.get()) callOperation(*t, a.op, a.arg);
    else logWarning(describe() + ": drag target of '" + a.op + "' is gone");
  }
}

SKY_BIND(DragSurface) { b.field("dragging", &DragSurface::dragging); }

}  // namespace sky
