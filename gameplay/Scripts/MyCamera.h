#pragma once
// The garage camera: follows its pivot (SmoothFollowCamera) and, while no
// drag turns the pivot, orbits slowly about the vertical axis through
// `point`: deltaTime x 3 x speed degrees per frame (2.1 degrees per second at
// the rig's speed of 0.7), downward axis when `inverse` is set. When enabled
// it takes the target's position as `point` and looks at it.
#include "Scripts/SmoothFollowCamera.h"

class MyCamera : public SmoothFollowCamera {
 public:
  static inline sky::Ref<MyCamera> instance;
  // Process-wide: set while a drag mover turns the pivot; the orbit
  // direction, following the last drag.
  static inline bool isDrag = false;
  static inline bool inverse = false;

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
};
