#pragma once
// Steering by tilting the device: the sideways tilt (Input::tilt().x, in g)
// steers once it leaves the neutral zone, reaching full lock at fullLockTilt.
// Both are taken from where the player last re-centred (Input::recentreTilt:
// that attitude is straight ahead), and the player's neutral zone in degrees
// (Input::tiltNeutralDegrees), when set, stands for neutralZone. While a
// gamepad is connected tilt does not steer (the pad takes priority). Shown
// with the tilt control scheme; its widget is the re-centre button.
//
// Tunables: neutralZone (g of tilt that still steers straight), fullLockTilt
// (g at full lock), invert.
// State: steer (-1..1, as of this frame's update).
#include "platform/input/DrivingControl.h"

namespace sky {

class TiltSteering : public DrivingControl {
 public:
  float neutralZone = 0.05f;
  float fullLockTilt = 0.45f;
  bool invert = false;
  float steer = 0;

  // The steering a tilt gives with these settings and the input's calibration.
  float steerFor(float tiltX) const;
  // The device's attitude now becomes straight ahead (the HUD's re-centre).
  void recentre();
  void contribute(DrivingControlState& state) const override;
  // Tilt is not on the screen.
  bool covers(Vec2) const override { return false; }

 protected:
  void update() override;
};

}  // namespace sky
