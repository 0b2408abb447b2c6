/*
 * Points the shared vertical mover at the customization camera's and drag surface's static flags.
 */
#include "Scripts/My_Cam_Vert_Movement1.h"

#include "Scripts/MyCamera1.h"
#include "Scripts/My_Drag1.h"

PivotDragMover::Row My_Cam_Vert_Movement1::row() const { return {&MyCamera1::isDrag, &My_Drag1::isdrag}; }

SKY_BIND(My_Cam_Vert_Movement1) { VerticalPivotMover::bindVerticalFields(b); }
