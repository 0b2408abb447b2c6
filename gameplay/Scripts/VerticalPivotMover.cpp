#include "Scripts/VerticalPivotMover.h"

#include <algorithm>

void VerticalPivotMover::dragged(float, float pointerY) { yaxis = speed = -pointerY; }

void VerticalPivotMover::move() {
  sky::Object* t = target.get();
  if (!t) return;
  sky::Vec3 p = t->transform().position();
  // The limits as given, even if the scene swaps them: the top one wins.
  p.y = std::min(std::max(p.y + speed * moveSpeed, cameraBottomLimit), cameraTopLimit);
  t->transform().setPosition(p);
}
