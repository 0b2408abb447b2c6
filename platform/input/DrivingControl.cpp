#include "platform/input/DrivingControl.h"

#include "platform/input/Input.h"

namespace sky {

Input& DrivingControl::input() const { return Input::of(engine()); }

CanvasRect DrivingControl::rect() const { return CanvasRect::of(object(), input().canvasSize()); }

bool DrivingControl::covers(Vec2 screen) const { return rect().contains(input().screenToCanvas(screen)); }

int DrivingControl::fingerOnControl() const {
  const Input& in = input();
  // Resolving the rectangle walks the UI parents; with no finger down (the
  // usual case on desktop and in headless runs) there is nothing to test.
  if (in.touchCount() == 0) return -2;
  const CanvasRect r = rect();
  for (int i = 0; i < in.touchCount(); ++i) {
    const Touch t = in.touch(i);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    if (r.contains(in.screenToCanvas(t.position))) return t.fingerId;
  }
  return -2;
}

void DrivingControl::onEnable() { input().addControl(this); }
void DrivingControl::onDisable() { input().removeControl(this); }

}  // namespace sky
