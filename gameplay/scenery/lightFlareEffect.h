#pragma once
// A lens flare that shrinks away while something blocks the view between
// it and the main camera and grows back when the view clears. Once per
// frame (unless the menu's forlense is set) a ray goes from the flare along
// its forward (a billboard keeps that pointed at the camera) as far as the
// camera; a blocked ray starts a change to scale 0, a clear one a change
// back to scale 1. A change runs to its end before the ray is heard again.
//
// Tunables: curve_ (shape of a change over t = 0..1, linear by default),
// time_ seconds of one change (0.2).
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

class lightFlareEffect : public sky::Component {
 public:
  sky::AnimationCurve curve_ = sky::AnimationCurve::linear(0, 0, 1, 1);
  float time_ = 0.2f;
  sky::RaycastHit hit;
  float rate = 0;
  bool goneZero = false;
  bool inTransition = false;

 protected:
  void update() override;

 private:
  sky::Routine changeScale(sky::Vec3 target);
};
