#pragma once
// An on-screen steering wheel, turned by dragging a finger around its
// centre. A finger that comes down on the wheel grabs it; the wheel turns by
// the angle the finger sweeps about the centre (clockwise steers right), up
// to maxAngle either way, and springs back to the middle when let go. The
// object's local Z rotation shows the turn.
//
// Tunables: maxAngle (degrees of wheel turn for full lock), returnSpeed
// (degrees per second back to the middle), deadZone (degrees of turn that
// still steer straight).
// State: angle (degrees, positive = clockwise = right), held, steer (-1..1).
#include "platform/input/DrivingControl.h"

namespace sky {

class SteeringWheel : public DrivingControl {
 public:
  float maxAngle = 180;
  float returnSpeed = 540;
  float deadZone = 5;
  float angle = 0;
  bool held = false;
  float steer = 0;

  void contribute(DrivingControlState& state) const override;

 protected:
  void onDisable() override;
  void update() override;

 private:
  int finger_ = 0;
  float lastPointerAngle_ = 0;
};

}  // namespace sky
