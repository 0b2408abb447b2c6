#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/vehicle/VehicleSettings.h"

namespace sky {

namespace {

constexpr float kStickDeadZone = 0.15f;

float stick(float v) {
  const float a = std::abs(v);
  if (a <= kStickDeadZone) return 0;
  return std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), v);
}

}  // namespace

DriverInput DriverInput::fromPlayer(Engine& engine) {
  const Input& in = Input::of(engine);
  DriverInput d;
  if (in.key("Up") || in.key("W")) d.throttle = 1;
  if (in.key("Down") || in.key("S")) d.brake = 1;
  if (in.key("Left") || in.key("A")) d.steer -= 1;
  if (in.key("Right") || in.key("D")) d.steer += 1;
  if (in.key("Space")) d.handbrake = true;

  d.throttle = std::max({d.throttle, in.axis("TriggerRight"), in.button("A") ? 1.0f : 0.0f});
  d.brake = std::max({d.brake, in.axis("TriggerLeft"), in.button("B") ? 1.0f : 0.0f});
  d.steer += stick(in.axis("LeftX"));
  d.handbrake = d.handbrake || in.button("X") || in.button("RightShoulder");

  const VehicleSettings& settings = VehicleSettings::of(engine);
  if (settings.mobileControls) {
    const DrivingControlState s = in.drivingControls();
    d.throttle = std::max(d.throttle, s.gas);
    d.brake = std::max(d.brake, s.brake);
    d.handbrake = d.handbrake || s.handbrake;
    switch (settings.mobileInputType) {
      case MobileInputType::TouchButtons: d.steer += s.right - s.left; break;
      case MobileInputType::SteeringWheel: d.steer += s.wheelSteer; break;
      case MobileInputType::Tilt: d.steer += s.tiltSteer; break;
    }
  }
  d.steer = std::clamp(d.steer, -1.0f, 1.0f);
  return d;
}

}  // namespace sky
