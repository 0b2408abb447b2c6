/*
 * Eases yaw and height from the camera's own current pose, then rebuilds its position from the
 * target, so only those two values lag behind.
 */
#include "Scripts/SmoothFollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace {

// Moves `from` toward `to` (degrees) by `t` of the way along the shorter arc.
float lerpAngle(float from, float to, float t) {
  // One correction is enough, as fmod stays within -360..360: from 350 to 10 gives -340, then +20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta * t;
}

}  // namespace

void SmoothFollowCamera::follow(float dt) {
  sky::Object* t = target.get();
  if (!t) return;
  sky::Transform& self = transform();
  const sky::Vec3 targetPos = t->transform().position();
  const float wantedYaw = t->transform().eulerAngles().y;
  const float wantedHeight = targetPos.y + height;
  float yaw = self.eulerAngles().y;
  float h = self.position().y;
  // The clamp makes a long frame land on the wanted yaw instead of overshooting.
  yaw = lerpAngle(yaw, wantedYaw, std::clamp(rotationDamping * dt, 0.0f, 1.0f));
  h = h + (wantedHeight - h) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
  const float rad = glm::radians(yaw);
  const sky::Vec3 forward(std::sin(rad), 0, std::cos(rad));
  sky::Vec3 pos = targetPos - forward * distance;
  pos.y = h;
  self.setPosition(pos);
  self.lookAt(targetPos);
}

void SmoothFollowCamera::lateUpdate() { follow(engine().time().deltaTime); }
