/*
 * Turns a finger's sweep around the wheel's centre into a wheel angle, and that angle into
 * steering. Each update first follows or drops the holding finger, then looks for a new one, then
 * springs back if nobody holds the wheel, and last derives steer and the drawn rotation from
 * angle. contribute hands over the steer left by the latest update.
 */
#include "platform/input/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"

namespace sky {

namespace {

constexpr float kPi = 3.14159265358979f;

// Gives the short way round: a finger crossing from 170 to -170 degrees differs by -340, which
// becomes 20, not almost a full turn back.
float wrapDegrees180(float d) {
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

}  // namespace

void SteeringWheel::update() {
  const Input& in = input();
  const CanvasRect r = rect();
  const Vec2 c = r.center();
  // Fingers too near the centre give no usable angle.
  const float minRadius = 0.1f * std::min(r.size.x, r.size.y);
  auto pointerAngle = [&](Vec2 screen) {
    const Vec2 d = in.screenToCanvas(screen) - c;
    return std::atan2(d.y, d.x) * 180 / kPi;
  };
  if (held) {
    const Touch* t = in.findTouch(finger_);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
      held = false;
    } else if (glm::length(in.screenToCanvas(t->position) - c) >= minRadius) {
      const float a = pointerAngle(t->position);
      // Counter-clockwise in screen space is a positive atan2 change; the
      // wheel's angle grows clockwise.
      angle = std::clamp(angle - wrapDegrees180(a - lastPointerAngle_), -maxAngle, maxAngle);
      // Follows the finger even when angle is clamped, so turning back from full lock takes effect
      // at once. Near the centre it is left alone, and the sweep resumes from the last usable
      // angle.
      lastPointerAngle_ = a;
    }
  }
  if (!held) {
    for (int i = 0; i < in.touchCount(); ++i) {
      const Touch t = in.touch(i);
      // Only a touch that begins on the wheel grabs it; a finger sliding in from elsewhere does
      // not.
      if (t.phase != TouchPhase::Began || !r.contains(in.screenToCanvas(t.position))) continue;
      held = true;
      finger_ = t.fingerId;
      // Starting from the finger's own angle keeps the wheel from jumping when grabbed.
      lastPointerAngle_ = pointerAngle(t.position);
      break;
    }
  }
  if (!held) {
    // At 540 degrees per second, a frame of 1/60 s gives 9 degrees. Unscaled time keeps the return
    // speed independent of the game's time scale.
    const float step = returnSpeed * engine().time().unscaledDeltaTime;
    angle = std::abs(angle) <= step ? 0 : angle - std::copysign(step, angle);
  }
  const float live = std::abs(angle) <= deadZone ? 0 : angle;
  steer = maxAngle > 0 ? std::clamp(live / maxAngle, -1.0f, 1.0f) : 0;
  transform().setLocalEulerAngles(Vec3(0, 0, -angle));
}

void SteeringWheel::onDisable() {
  held = false;
  angle = steer = 0;
  DrivingControl::onDisable();
}

void SteeringWheel::contribute(DrivingControlState& s) const {
  s.wheelShown = true;
  s.wheelSteer += steer;
}

SKY_BIND(SteeringWheel) {
  b.field("maxAngle", &SteeringWheel::maxAngle);
  b.field("returnSpeed", &SteeringWheel::returnSpeed);
  b.field("angle", &SteeringWheel::angle);
  b.field("held", &SteeringWheel::held);
  b.field("steer", &SteeringWheel::steer);
}

}  // namespace sky
