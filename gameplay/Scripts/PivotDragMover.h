#pragma once
// What the four drag movers of the menu cameras share: each frame they read
// the touches and the primary pointer, and while a held drag on their
// surface lasts they take the pointer's movement as `speed` and move their
// pivot `target` by it; otherwise the movement coasts to a stop.
//
// Per frame:
//   1. more than one finger, or lastTouch 2 or more: speed = 0 and nothing
//      else this frame. lastTouch keeps the highest finger count until a
//      frame with no touch, so after a pinch no drag acts until every
//      finger is lifted;
//   2. no touch: lastTouch = 0;
//   3. while the pointer is held, holdTimer += 1 per frame;
//   4. pointer not held or held for 3 frames or less (a tap): the camera's
//      isDrag is cleared and speed eases toward 0 by
//      clamp(deltaTime x lerpSpeed, 0, 1); else, if the surface reports a
//      drag, the mover takes the pointer's movement (dragged()) and sets the
//      camera's isDrag;
//   5. the pointer released this frame: holdTimer = 0;
//   6. the pivot moves by speed (move()).
// Which camera and surface statics a mover uses is its row().
//
// Tunables: lerpSpeed (per second), set in the scene.
#include "platform/core/Component.h"
#include "platform/core/Registrar.h"

class PivotDragMover : public sky::Component {
 public:
  sky::Ref<sky::Object> target;
  float lerpSpeed = 5;
  float speed = 0;
  float holdTimer = 0;
  int lastTouch = 0;

  template <class T>
  static void bindMoverFields(sky::Binder<T>& b) {
    b.field("target", static_cast<sky::Ref<sky::Object> T::*>(&T::target));
    b.field("lerpSpeed", static_cast<float T::*>(&T::lerpSpeed));
    b.field("speed", static_cast<float T::*>(&T::speed));
    b.field("holdTimer", static_cast<float T::*>(&T::holdTimer));
    b.field("lastTouch", static_cast<int T::*>(&T::lastTouch));
  }

 protected:
  struct Row {
    bool* cameraIsDrag;   // the follow camera's isDrag
    bool* surfaceIsDrag;  // the drag surface's isdrag
  };
  virtual Row row() const = 0;
  // Called each frame before the steps (the older horizontal mover turns
  // the orbit direction there).
  virtual void beforeSteps() {}
  // A reported drag: take this frame's pointer movement.
  virtual void dragged(float pointerX, float pointerY) = 0;
  virtual void move() = 0;

  void update() override;
};
