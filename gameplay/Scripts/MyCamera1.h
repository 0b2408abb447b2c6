#pragma once
// The customization camera: follows the customization pivot
// (SmoothFollowCamera), with no orbit of its own; the drag movers turn and
// raise the pivot. Enabled only in the customization view.
#include "Scripts/SmoothFollowCamera.h"

class MyCamera1 : public SmoothFollowCamera {
 public:
  static inline sky::Ref<MyCamera1> instance;
  // Set while a drag mover turns the pivot; nothing reads it.
  static inline bool isDrag = false;

 protected:
  void awake() override;
};
