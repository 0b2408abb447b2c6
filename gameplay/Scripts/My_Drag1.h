#pragma once
// The drag surface of the customization camera's movers
// (My_Cam_Hori_Movement1, My_Cam_Vert_Movement1): isdrag is set while a
// drag on it lasts (DragFlagSurface).
#include "Scripts/DragFlagSurface.h"

class My_Drag1 : public DragFlagSurface {
 public:
  static inline sky::Ref<My_Drag1> instance;
  static inline bool isdrag = false;

 protected:
  void awake() override { instance = this; }
  bool& flag() override { return isdrag; }
};
