/*
 * Boosts the car in each physics step while IsNosRun is set and shifts the camera's field-of-view
 * limit to match. start() caches the car's parts and the camera object; the follow camera is
 * looked up from that object in each step.
 */
#include "Scripts/NosHolder.h"

#include "Scripts/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"

void NosHolder::start() {
  m_rigidbody = object().getComponentInChildren<sky::Rigidbody>(true);
  if (GameManager::instance) mainCam = GameManager::instance->mainCamera;
  carController = object().getComponentInChildren<sky::CarController>(true);
}

void NosHolder::fixedUpdate() {
  const float dt = engine().time().fixedDeltaTime;
  sky::FollowCamera* cam = mainCam ? mainCam->getComponentInChildren<sky::FollowCamera>(true) : nullptr;
  if (IsNosRun) {
    // The cap only withholds the push and brakes nothing; it compares the length of the whole
    // velocity, so sideways and falling speed count too.
    if (m_rigidbody && glm::length(m_rigidbody->velocity()) < maxVelocity)
      m_rigidbody->addForce(transform().forward() * value, sky::ForceMode::Acceleration);
    if (cam && cam->maxFieldOfView < MaxFOV) cam->maxFieldOfView += CameraFovSpeed * dt;
  } else if (cam) {
    // One step changes the limit by CameraFovSpeed x dt, 0.4 degrees for 20 and a 0.02 s step.
    // Narrowing can land just below minFOV, and the next step sets it right.
    if (cam->maxFieldOfView > minFOV) cam->maxFieldOfView -= CameraFovSpeed * dt;
    else if (cam->maxFieldOfView < minFOV) cam->maxFieldOfView = minFOV;
  }
  // Tested after the push, so the step in which the wheel lifts still gets its boost.
  if (IsNosRun && carController && !carController->wheelGrounded(0)) {
    if (GameManager::instance) GameManager::instance->NosUp();
    IsNosRun = false;
  }
}

SKY_BIND(NosHolder) {
  b.field("value", &NosHolder::value);
  b.field("maxVelocity", &NosHolder::maxVelocity);
  b.field("CameraFovSpeed", &NosHolder::CameraFovSpeed);
  b.field("minFOV", &NosHolder::minFOV);
  b.field("MaxFOV", &NosHolder::MaxFOV);
  b.field("IsNosRun", &NosHolder::IsNosRun);
}
