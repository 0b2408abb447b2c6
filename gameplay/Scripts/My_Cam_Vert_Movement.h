#pragma once
// Raises and lowers the garage pivot while the player drags vertically on
// the garage drag surface (VerticalPivotMover on the statics of MyCamera and
// My_Drag).
#include "Scripts/VerticalPivotMover.h"

class My_Cam_Vert_Movement : public VerticalPivotMover {
 protected:
  Row row() const override;
};
