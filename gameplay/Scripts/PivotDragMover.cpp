/*
 * Runs the frame logic that the drag movers share; a mover supplies its flags through row() and
 * its motion through dragged() and move().
 */
#include "Scripts/PivotDragMover.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace {

constexpr float kTapFrames = 3;

}  // namespace

void PivotDragMover::update() {
  beforeSteps();
  sky::Input& in = sky::Input::of(engine());
  const Row r = row();
  const int touches = in.touchCount();
  if (touches > 1 || lastTouch >= 2) {
    // Going from two fingers to one keeps lastTouch at 2, so the mover stays idle. The frame with
    // no touch still returns here, but clears lastTouch for the next.
    lastTouch = touches == 0 ? 0 : std::max(lastTouch, touches);
    speed = 0;
    return;
  }
  if (touches == 0) lastTouch = 0;
  const bool held = in.pointerHeld();
  if (held) holdTimer += 1;
  if (!held || holdTimer <= kTapFrames) {
    *r.cameraIsDrag = false;
    // The clamp stops a long frame from overshooting zero: lerpSpeed 5 and 0.3 s give 1.5, cut to
    // 1, and speed lands on 0.
    speed += (0 - speed) * std::clamp(engine().time().deltaTime * lerpSpeed, 0.0f, 1.0f);
  } else if (*r.surfaceIsDrag) {
    dragged(in.pointerAxisX(), in.pointerAxisY());
    *r.cameraIsDrag = true;
  }
  if (in.pointerReleasedThisFrame()) holdTimer = 0;
  move();
}
