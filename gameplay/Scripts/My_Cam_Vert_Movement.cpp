/*
 * Points the shared vertical mover at the garage camera's and drag surface's static flags.
 */
#include "Scripts/My_Cam_Vert_Movement.h"

#include "Scripts/MyCamera.h"
#include "Scripts/My_Drag.h"

PivotDragMover::Row My_Cam_Vert_Movement::row() const { return {&MyCamera::isDrag, &My_Drag::isdrag}; }

SKY_BIND(My_Cam_Vert_Movement) { VerticalPivotMover::bindVerticalFields(b); }
