/*
 * Feeds each frame's pointer changes from Input to a UiPointer, as press, then move, then release,
 * against a layout rebuilt for that frame.
 */
#include "app/ui/UiTouchRouter.h"

#include <cmath>

#include "platform/input/Input.h"

namespace ui {

using namespace sky;

UiTouchRouter& UiTouchRouter::install(Engine& engine) {
  if (auto* r = engine.system<UiTouchRouter>()) return *r;
  return engine.addSystem<UiTouchRouter>(engine);
}

void UiTouchRouter::beforeUpdate() {
  Input* in = engine_.system<Input>();
  if (!in) return;
  const bool pressed = in->pointerPressedThisFrame();
  const bool released = in->pointerReleasedThisFrame();
  const Vec2 delta = in->pointerDelta();
  // Frames without pointer changes skip the layout build.
  if (!pressed && !released && delta == Vec2(0)) return;
  const Vec2 size = in->screenSize();
  const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
  layout_.build(engine_, w, h);
  // Input's screen has its origin at the bottom left, the layout's window
  // pixels at the top left.
  auto px = [&](Vec2 screen) { return Vec2(screen.x, static_cast<float>(h) - screen.y); };
  const Vec2 now = in->pointerPosition();
  // Subtracting the delta gives the point of the press: with h 600, now (110, 200) and delta (10,
  // 0), it presses at (100, 400), then moves to (110, 400).
  if (pressed) pointer_.down(layout_, px(now - delta));
  if (delta != Vec2(0)) pointer_.move(layout_, px(now));
  if (released) pointer_.up(layout_, px(now));
}

}  // namespace ui
