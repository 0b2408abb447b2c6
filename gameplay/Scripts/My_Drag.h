#pragma once
// The drag surface of the garage camera's movers (My_Cam_Hori_Movement,
// My_Cam_Vert_Movement): isdrag is set while a drag on it lasts
// (DragFlagSurface).
#include "Scripts/DragFlagSurface.h"

class My_Drag : public DragFlagSurface {
 public:
  static inline sky::Ref<My_Drag> instance;
  static inline bool isdrag = false;

 protected:
  void awake() override { instance = this; }
  bool& flag() override { return isdrag; }
};
