#pragma once
// What the on-screen driving controls say this moment, combined over every
// control that is shown. Buttons give 0 or 1; steering values are -1 (full
// left) to 1 (full right).
namespace sky {

struct DrivingControlState {
  float gas = 0;
  float brake = 0;
  float left = 0;
  float right = 0;
  bool handbrake = false;
  float wheelSteer = 0;
  bool wheelShown = false;  // a steering wheel widget takes part
  float tiltSteer = 0;
  bool tiltShown = false;   // tilt steering takes part
};

}  // namespace sky
