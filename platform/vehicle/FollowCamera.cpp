#include "platform/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CarController.h"

namespace sky {

namespace {

float approachAngle(float from, float to, float t) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d * t;
}

float headingOf(const Transform& t) {
  const Vec3 f = t.forward();
  if (f.x * f.x + f.z * f.z < 1e-8f) return glm::degrees(std::atan2((t.up()).x, (t.up()).z));
  return glm::degrees(std::atan2(f.x, f.z));
}

float approachValue(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return from + std::copysign(maxStep, to - from);
}

}  // namespace

void FollowCamera::awake() {
  PhysicsWorld::of(engine());
  if (!camera) camera = object().getComponentInChildren<Camera>(true);
}

void FollowCamera::onEnable() {
  // Coming back on after a scripted move: continue from where the camera is.
  yaw_ = headingOf(transform());
  camY_ = transform().position().y;
}

void FollowCamera::setTarget(CarController* car) {
  targetCar = car;
  placed_ = false;
}

void FollowCamera::removeTarget() { targetCar = nullptr; }

bool FollowCamera::hasTarget() const { return static_cast<bool>(targetCar); }

void FollowCamera::orbit(float dyaw, float dpitch) {
  if (!std::isfinite(dyaw) || !std::isfinite(dpitch)) return;
  orbitYaw = std::fmod(orbitYaw + dyaw, 360.0f);
  orbitPitch = std::clamp(orbitPitch + dpitch, -maxOrbitPitch, maxOrbitPitch);
  releasedFor_ = 0;
}

void FollowCamera::snap() { placed_ = false; }

Vec3 FollowCamera::clampPitch(Vec3 pos, Vec3 target, bool outward) const {
  const float lo = glm::radians(std::min(minPitch, maxPitch)), hi = glm::radians(std::max(minPitch, maxPitch));
  Vec3 flat(pos.x - target.x, 0, pos.z - target.z);
  float horiz = glm::length(flat);
  if (horiz < 0.5f) {
    // Straight above or below: keep the view along the car's heading.
    const float yaw = glm::radians(yaw_);
    flat = Vec3(-std::sin(yaw), 0, -std::cos(yaw));
    horiz = 0.5f;
  } else {
    flat /= horiz;
  }
  const float dy = pos.y - target.y;
  const float pitch = std::atan2(dy, horiz);
  if (pitch > hi) {
    // Too steep: lower the camera, or (when something below holds it up)
    // step back until the angle is right again, no further than twice the
    // distance.
    if (outward) horiz = std::min(dy / std::tan(hi), std::max(horiz, distance * 2));
    else pos.y = target.y + horiz * std::tan(hi);
  } else if (pitch < lo) {
    pos.y = target.y + horiz * std::tan(lo);
  }
  return {target.x + flat.x * horiz, pos.y, target.z + flat.z * horiz};
}

void FollowCamera::lateUpdate() { follow(engine().time().deltaTime, !placed_); }

void FollowCamera::follow(float dt, bool immediately) {
  CarController* car = targetCar.get();
  if (!car) return;
  const Transform& target = car->transform();
  const Vec3 pivot = target.position() + Vec3(0, lookAtHeight, 0);

  if (orbitHeld) {
    releasedFor_ = 0;
  } else {
    releasedFor_ += dt;
    if (releasedFor_ >= orbitReturnDelay) {
      const float step = orbitReturnSpeed * dt;
      float y = std::fmod(orbitYaw, 360.0f);
      if (y > 180) y -= 360;
      if (y < -180) y += 360;
      orbitYaw = approachValue(y, 0, step);
      orbitPitch = approachValue(orbitPitch, 0, step);
    }
  }

  const float wantYaw = headingOf(target);
  const float wantY = target.position().y + height;
  if (immediately) {
    yaw_ = wantYaw;
    camY_ = wantY;
    placed_ = true;
  } else {
    yaw_ = approachAngle(yaw_, wantYaw, std::clamp(rotationDamping * dt, 0.0f, 1.0f));
    camY_ += (wantY - camY_) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
  }

  // Behind the car along the smoothed heading, then around the orbit.
  const float yaw = glm::radians(yaw_ + orbitYaw);
  const Vec3 back(-std::sin(yaw), 0, -std::cos(yaw));
  Vec3 pos = target.position() + back * distance;
  pos.y = camY_;
  if (orbitPitch != 0) {
    const Vec3 axis = glm::normalize(glm::cross(Vec3(0, 1, 0), back));
    pos = pivot + glm::angleAxis(glm::radians(orbitPitch), axis) * (pos - pivot);
  }

  // Where the camera looks: the car, or the floor above it when it sank.
  const Vec3 lookAt(pivot.x, std::max(pivot.y, minHeight), pivot.z);
  pos = clampPitch(pos, lookAt, false);

  PhysicsWorld& world = PhysicsWorld::of(engine());
  const Rigidbody* ignore = car->body();
  // Something between the car and the camera: come in front of it.
  const Vec3 toCam = pos - pivot;
  const float len = glm::length(toCam);
  RaycastHit hit;
  // Both rays are a few metres long: the batch query's walk of the
  // broadphase by the ray's bounds costs less than a walk along the ray, and
  // gives the same hit.
  auto shortRay = [&](Vec3 from, Vec3 dir, float reach) {
    const PhysicsWorld::Ray ray{from, dir, reach};
    return world.raycastBatch(std::span(&ray, 1), std::span(&hit, 1), collisionMask, false, ignore) != 0;
  };
  if (len > 1e-3f && shortRay(pivot, toCam, len + collisionRadius))
    pos = pivot + toCam / len * std::max(0.5f, hit.distance - collisionRadius);
  // Never below the ground under the camera. The ray starts no higher than
  // the car's pivot, so a bridge overhead does not lift the camera onto it.
  const Vec3 above(pos.x, std::max(pos.y, pivot.y) + 0.5f, pos.z);
  if (shortRay(above, Vec3(0, -1, 0), above.y - pos.y + groundClearance))
    pos.y = std::max(pos.y, hit.point.y + groundClearance);
  pos.y = std::max(pos.y, minHeight);
  // The ground or the floor may have lifted it past the steepest view.
  pos = clampPitch(pos, lookAt, true);

  // Under the floor the car is out of sight anyway: look at the floor above
  // it instead of straight down.
  transform().setPosition(pos);
  transform().lookAt(lookAt);

  if (Camera* cam = camera.get()) {
    const float hi = std::max(minFieldOfView, maxFieldOfView);
    const float want = minFieldOfView + (hi - minFieldOfView) * std::clamp(car->speed / std::max(1.0f, fullFovSpeed), 0.0f, 1.0f);
    cam->fieldOfView = immediately ? want : cam->fieldOfView + (want - cam->fieldOfView) * std::clamp(fovDamping * dt, 0.0f, 1.0f);
  }
}

SKY_BIND(FollowCamera) {
  b.field("targetCar", &FollowCamera::targetCar);
  b.field("camera", &FollowCamera::camera);
  b.field("distance", &FollowCamera::distance);
  b.field("height", &FollowCamera::height);
  b.field("lookAtHeight", &FollowCamera::lookAtHeight);
  b.field("minFieldOfView", &FollowCamera::minFieldOfView);
  b.field("maxFieldOfView", &FollowCamera::maxFieldOfView);
  b.field("fullFovSpeed", &FollowCamera::fullFovSpeed);
  b.field("minHeight", &FollowCamera::minHeight);
  b.field("orbitYaw", &FollowCamera::orbitYaw);
  b.field("orbitPitch", &FollowCamera::orbitPitch);
  b.field("minPitch", &FollowCamera::minPitch);
  b.field("maxPitch", &FollowCamera::maxPitch);
  b.op("removeTarget", &FollowCamera::removeTarget);
  b.op("snap", &FollowCamera::snap);
}

}  // namespace sky
