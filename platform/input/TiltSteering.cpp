#include "platform/input/TiltSteering.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registrar.h"
#include "platform/input/Input.h"

namespace sky {

float TiltSteering::steerFor(float x) const {
  const Input& in = input();
  // A gamepad plugged in steers instead: a phone in a stand or on the table
  // beside it must not steer by its own attitude.
  if (in.gamepadConnected()) return 0;
  // The roll away from the re-centred attitude, back in g.
  if (const float centre = in.tiltCentreDegrees(); centre != 0)
    x = std::sin(std::asin(std::clamp(x, -1.0f, 1.0f)) - glm::radians(centre));
  const std::optional<float> degrees = in.tiltNeutralDegrees();
  const float zone = degrees ? std::sin(glm::radians(std::clamp(*degrees, 0.0f, 45.0f))) : std::max(0.0f, neutralZone);
  const float span = std::max(1e-3f, fullLockTilt - zone);
  const float beyond = std::max(0.0f, std::abs(x) - zone);
  const float s = std::copysign(std::min(1.0f, beyond / span), x);
  return beyond > 0 ? (invert ? -s : s) : 0.0f;
}

void TiltSteering::update() { steer = steerFor(input().tilt().x); }

void TiltSteering::recentre() { input().recentreTilt(); }

void TiltSteering::contribute(DrivingControlState& s) const {
  s.tiltShown = true;
  s.tiltSteer += steerFor(input().tilt().x);
}

SKY_BIND(TiltSteering) {
  b.field("neutralZone", &TiltSteering::neutralZone);
  b.field("fullLockTilt", &TiltSteering::fullLockTilt);
  b.field("invert", &TiltSteering::invert);
  b.field("steer", &TiltSteering::steer);
  b.op("recentre", &TiltSteering::recentre);
}

}  // namespace sky
