#pragma once
// A drag mover that raises and lowers its pivot by speed x moveSpeed per
// frame within cameraBottomLimit .. cameraTopLimit (world heights), speed
// being minus the pointer's vertical movement while dragging
// (PivotDragMover). The follow camera rises and sinks with the pivot through
// its height damping.
//
// Tunables: moveSpeed (metres per unit of pointer movement), the two limits
// (metres).
#include "Scripts/PivotDragMover.h"

class VerticalPivotMover : public PivotDragMover {
 public:
  float cameraTopLimit = 3;
  float cameraBottomLimit = 0;
  float moveSpeed = 0.05f;
  float yaxis = 0;

  template <class T>
  static void bindVerticalFields(sky::Binder<T>& b) {
    bindMoverFields(b);
    b.field("cameraTopLimit", static_cast<float T::*>(&T::cameraTopLimit));
    b.field("cameraBottomLimit", static_cast<float T::*>(&T::cameraBottomLimit));
    b.field("moveSpeed", static_cast<float T::*>(&T::moveSpeed));
    b.field("yaxis", static_cast<float T::*>(&T::yaxis));
  }

 protected:
  void dragged(float pointerX, float pointerY) override;
  void move() override;
};
