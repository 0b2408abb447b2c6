/*
 * Records the pointer's horizontal movement on a drag and turns the target by it.
 */
#include "Scripts/HorizontalPivotMover.h"

void HorizontalPivotMover::dragged(float pointerX, float) {
  holdTimer += 1;
  xAxis = speed = pointerX;
}

void HorizontalPivotMover::move() {
  if (sky::Object* t = target.get()) t->transform().rotate(sky::Vec3(0, 1, 0), rotationSpeed * speed, sky::Space::World);
}
