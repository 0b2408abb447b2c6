/*
 * Hands the shared drag mover the garage flags and sets the orbit direction.
 */
#include "Scripts/My_Cam_Hori_Movement.h"

#include "Scripts/MyCamera.h"
#include "Scripts/My_Drag.h"

PivotDragMover::Row My_Cam_Hori_Movement::row() const { return {&MyCamera::isDrag, &My_Drag::isdrag}; }

// Runs even on frames the mover skips for multi-touch; an xAxis of 0 gives the upward axis.
void My_Cam_Hori_Movement::beforeSteps() { MyCamera::inverse = xAxis < 0; }

SKY_BIND(My_Cam_Hori_Movement) { HorizontalPivotMover::bindHorizontalFields(b); }
