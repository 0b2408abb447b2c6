#pragma once
// Turns the customization pivot while the player drags horizontally on the
// customization drag surface (HorizontalPivotMover on the statics of
// MyCamera1 and My_Drag1).
#include "Scripts/HorizontalPivotMover.h"

class My_Cam_Hori_Movement1 : public HorizontalPivotMover {
 protected:
  Row row() const override;
};
