#pragma once
// A lens flare that shrinks away while something blocks the view between
// it and the main camera and grows back when the view clears. Every
// checkEvery frames (unless the menu's forlense is set) a ray goes from the
// flare along its forward (a billboard keeps that pointed at the camera) as
// far as the camera; a blocked ray starts a change to scale 0, a clear one a
// change back to scale 1. A change runs to its end before the ray is heard
// again, and the first frame after it casts at once.
// The fade is only a look, so a few frames' delay before it starts goes
// unseen, while the ray was a steady share of a driven frame.
//
// Tunables: curve_ (shape of a change over t = 0..1, linear by default),
// time_ seconds of one change (0.2), checkEvery frames between rays (4;
// 1 casts every frame).
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

class lightFlareEffect : public sky::Component {
 public:
  sky::AnimationCurve curve_ = sky::AnimationCurve::linear(0, 0, 1, 1);
  float time_ = 0.2f;
  int checkEvery = 4;
  sky::RaycastHit hit;
  float rate = 0;
  bool goneZero = false;
  bool inTransition = false;

 protected:
  void update() override;

 private:
  sky::Routine changeScale(sky::Vec3 target);
  // Frames since the last ray; starts due so the first frame casts.
  int sinceCheck_ = 1 << 20;
};
