/*
 * Follows one finger at a time and turns its movement into FollowCamera orbit calls. Each update
 * first continues or ends the current drag, then looks for a new one, and last tells the camera
 * whether the orbit is held.
 */
#include "platform/vehicle/TouchDragCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/CanvasRect.h"
#include "platform/input/Input.h"
#include "platform/vehicle/FollowCamera.h"

namespace sky {

void TouchDragCamera::awake() { Input::of(engine()); }

void TouchDragCamera::update() {
  if (!followCamera) followCamera = engine().findComponent<FollowCamera>();
  FollowCamera* cam = followCamera.get();
  const Input& in = Input::of(engine());
  if (dragging) {
    const Touch* t = in.findTouch(finger_);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
      dragging = false;
    } else if (cam) {
      const Vec2 d = in.screenToCanvas(t->deltaPosition);
      // A move of 10 canvas units along x turns the orbit by 3 degrees at the default 0.3.
      cam->orbit(d.x * yawPerUnit, -d.y * pitchPerUnit);
    }
  }
  // Not an else: when one finger lifts, another that lands in the same frame can take over at
  // once.
  if (!dragging) {
    const CanvasRect r = CanvasRect::of(object(), in.canvasSize());
    for (int i = 0; i < in.touchCount(); ++i) {
      const Touch t = in.touch(i);
      if (t.phase != TouchPhase::Began || !r.contains(in.screenToCanvas(t.position))) continue;
      if (in.overDrivingControl(t.position)) continue;
      dragging = true;
      finger_ = t.fingerId;
      break;
    }
  }
  if (cam) cam->orbitHeld = dragging;
}

void TouchDragCamera::onDisable() {
  dragging = false;
  // Update no longer runs to clear this, and a held orbit would never ease back.
  if (FollowCamera* cam = followCamera.get()) cam->orbitHeld = false;
}

SKY_BIND(TouchDragCamera) {
  b.field("followCamera", &TouchDragCamera::followCamera);
  b.field("yawPerUnit", &TouchDragCamera::yawPerUnit);
  b.field("pitchPerUnit", &TouchDragCamera::pitchPerUnit);
  b.field("dragging", &TouchDragCamera::dragging);
}

}  // namespace sky
