#pragma once
// Raises and lowers the customization pivot while the player drags
// vertically on the customization drag surface (VerticalPivotMover on the
// statics of MyCamera1 and My_Drag1).
#include "Scripts/VerticalPivotMover.h"

class My_Cam_Vert_Movement1 : public VerticalPivotMover {
 protected:
  Row row() const override;
};
