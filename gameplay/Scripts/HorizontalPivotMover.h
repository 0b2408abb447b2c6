#pragma once
// A drag mover that turns its pivot about the world vertical axis by
// rotationSpeed x speed degrees per frame, speed being the pointer's
// horizontal movement while dragging (PivotDragMover). A drag frame also
// counts one more frame of holding.
//
// Tunables: rotationSpeed (degrees per unit of pointer movement).
#include "Scripts/PivotDragMover.h"

class HorizontalPivotMover : public PivotDragMover {
 public:
  float rotationSpeed = 5;
  float xAxis = 0;

  template <class T>
  static void bindHorizontalFields(sky::Binder<T>& b) {
    bindMoverFields(b);
    b.field("rotationSpeed", static_cast<float T::*>(&T::rotationSpeed));
    b.field("xAxis", static_cast<float T::*>(&T::xAxis));
  }

 protected:
  void dragged(float pointerX, float pointerY) override;
  void move() override;
};
