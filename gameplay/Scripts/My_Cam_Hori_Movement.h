#pragma once
// Turns the garage pivot while the player drags horizontally on the garage
// drag surface (HorizontalPivotMover on the statics of MyCamera and
// My_Drag). Each frame it first points the garage camera's automatic orbit
// the way of the last drag: inverse while xAxis is negative.
#include "Scripts/HorizontalPivotMover.h"

class My_Cam_Hori_Movement : public HorizontalPivotMover {
 protected:
  Row row() const override;
  void beforeSteps() override;
};
