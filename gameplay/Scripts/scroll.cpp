/*
 * Pages a content pane sideways: x() reads the position, MoveContentPane adds the amount and
 * limits the result, and setX writes it to the same coordinate.
 */
#include "Scripts/scroll.h"

#include <algorithm>

#include "platform/ui/UiRect.h"

float scroll::x() const {
  if (auto* r = object().getComponent<sky::UiRect>()) return r->anchoredPosition.x;
  return transform().position().x;
}

void scroll::setX(float x) {
  if (auto* r = object().getComponent<sky::UiRect>()) {
    r->anchoredPosition.x = x;
    return;
  }
  sky::Vec3 p = transform().position();
  p.x = x;
  transform().setPosition(p);
}

void scroll::MoveContentPane(float amount) {
  float next = x() + amount;
  // std::clamp is undefined when the lower bound exceeds the upper, so an inverted range leaves
  // the move unlimited.
  if (minX <= maxX) next = std::clamp(next, minX, maxX);
  setX(next);
}

void scroll::MoveContentPanel() { setX(homeX); }

SKY_BIND(scroll) {
  b.staticField("instance", &scroll::instance);
  b.op("MoveContentPane", &scroll::MoveContentPane);
  b.op("MoveContentPanel", &scroll::MoveContentPanel);
  b.field("minX", &scroll::minX);
  b.field("maxX", &scroll::maxX);
}
