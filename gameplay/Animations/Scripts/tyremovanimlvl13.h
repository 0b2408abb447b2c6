#pragma once
// A tyre that shuttles along the world x axis between two bounds, rolling
// forward on the way out and backward on the way back. Once per rendered
// frame it moves `speed` world units and turns by its angles.
//
// Tunables: `speed` (world units per frame), `startingpoint`, `endingpoint`
// (world x bounds), `x_angle`, `y_angle`, `z_angle` (degrees per frame about
// the local axes), `negativespeed` (factor of the angles on the way back,
// default -1), `up` (moving toward `endingpoint`, default true).
//
// In the frame in which it reaches `endingpoint` the outward and the return
// step both run, so it ends that frame where it started it.
#include "platform/core/Component.h"

class tyremovanimlvl13 : public sky::Component {
 public:
  float x_angle = 0;
  float y_angle = 0;
  float z_angle = 0;
  float speed = 0;
  float startingpoint = 0;
  float endingpoint = 0;
  float negativespeed = -1;
  bool up = true;

 protected:
  void update() override;

 private:
  // The turns of the last frame, made again only when the angles change.
  sky::Vec3 turnsFor_{0, 0, 0};
  float backFor_ = 0;
  sky::Quat out_{1, 0, 0, 0}, back_{1, 0, 0, 0};
};
