#pragma once
// An on-screen driving button: gas, brake, steer left, steer right or
// handbrake. It is pressed while any finger is on it, so a finger can slide
// from one button to the next.
//
// Tunables: role ("gas", "brake", "left", "right" or "handbrake").
// State: pressed (as of this frame's update).
#include <string>

#include "platform/input/DrivingControl.h"

namespace sky {

class DriveButton : public DrivingControl {
 public:
  std::string role = "gas";
  bool pressed = false;

  void contribute(DrivingControlState& state) const override;
  bool isPressed() const;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace sky
