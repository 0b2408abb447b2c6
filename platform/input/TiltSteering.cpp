#include "platform/input/TiltSteering.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registrar.h"
#include "platform/input/Input.h"

namespace sky {

float TiltSteering::steerFor(float x) const {
  const float zone = std::max(0.0f, neutralZone);
  const float span = std::max(1e-3f, fullLockTilt - zone);
  const float beyond = std::max(0.0f, std::abs(x) - zone);
  const float s = std::copysign(std::min(1.0f, beyond / span), x);
  return beyond > 0 ? (invert ? -s : s) : 0.0f;
}

void TiltSteering::update() { steer = steerFor(input().tilt().x); }

void TiltSteering::contribute(DrivingControlState& s) const {
  s.tiltShown = true;
  s.tiltSteer += steerFor(input().tilt().x);
}

SKY_BIND(TiltSteering) {
  b.field("neutralZone", &TiltSteering::neutralZone);
  b.field("fullLockTilt", &TiltSteering::fullLockTilt);
  b.field("invert", &TiltSteering::invert);
  b.field("steer", &TiltSteering::steer);
}

}  // namespace sky
