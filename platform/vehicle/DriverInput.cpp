/*
 * Merges keyboard, gamepad and on-screen controls into one DriverInput. It starts from zero at
 * each call and keeps no driving state in between, so a released control drops out at the next
 * call. Devices are read in turn, and steering is clamped only after the last of them.
 */
#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/vehicle/VehicleSettings.h"

namespace sky {

namespace {

constexpr float kStickDeadZone = 0.15f;

// Rescales what lies beyond the dead zone, so steering grows from 0 at its edge instead of jumping
// to 0.15: 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and -0.575 gives -0.5.
float stick(float v) {
  const float a = std::abs(v);
  if (a <= kStickDeadZone) return 0;
  return std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), v);
}

// Asked every physics step: the names are resolved once.
struct PlayerControls {
  int up = Input::keyCode("Up"), w = Input::keyCode("W"), down = Input::keyCode("Down"), s = Input::keyCode("S");
  int left = Input::keyCode("Left"), a = Input::keyCode("A"), right = Input::keyCode("Right"), d = Input::keyCode("D");
  int space = Input::keyCode("Space");
  int triggerRight = Input::axisCode("TriggerRight"), triggerLeft = Input::axisCode("TriggerLeft");
  int leftX = Input::axisCode("LeftX");
  int buttonA = Input::buttonCode("A"), buttonB = Input::buttonCode("B"), buttonX = Input::buttonCode("X");
  int rightShoulder = Input::buttonCode("RightShoulder");
};

}  // namespace

DriverInput DriverInput::fromPlayer(Engine& engine) {
  static const PlayerControls c;
  const Input& in = Input::of(engine);
  DriverInput d;
  if (in.key(c.up) || in.key(c.w)) d.throttle = 1;
  if (in.key(c.down) || in.key(c.s)) d.brake = 1;
  // Steering is summed rather than assigned, so left and right held together cancel to 0.
  if (in.key(c.left) || in.key(c.a)) d.steer -= 1;
  if (in.key(c.right) || in.key(c.d)) d.steer += 1;
  if (in.key(c.space)) d.handbrake = true;

  d.throttle = std::max({d.throttle, in.axis(c.triggerRight), in.button(c.buttonA) ? 1.0f : 0.0f});
  d.brake = std::max({d.brake, in.axis(c.triggerLeft), in.button(c.buttonB) ? 1.0f : 0.0f});
  d.steer += stick(in.axis(c.leftX));
  d.handbrake = d.handbrake || in.button(c.buttonX) || in.button(c.rightShoulder);

  const VehicleSettings& settings = VehicleSettings::of(engine);
  if (settings.mobileControls) {
    const DrivingControlState s = in.drivingControls();
    d.throttle = std::max(d.throttle, s.gas);
    d.brake = std::max(d.brake, s.brake);
    d.handbrake = d.handbrake || s.handbrake;
    // Only the chosen type's steering is added; gas, brake and handbrake above are taken for every
    // type.
    switch (settings.mobileInputType) {
      case MobileInputType::TouchButtons: d.steer += s.right - s.left; break;
      case MobileInputType::SteeringWheel: d.steer += s.wheelSteer; break;
      case MobileInputType::Tilt: d.steer += s.tiltSteer; break;
    }
  }
  // A key and a full stick the same way add up to 2, hence the clamp.
  d.steer = std::clamp(d.steer, -1.0f, 1.0f);
  return d;
}

}  // namespace sky
