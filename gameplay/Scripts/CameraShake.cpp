/*
 * Runs one coroutine that jitters the local rotation about the aim captured when it starts. Both
 * ShakeCamera() overloads refresh the starting amount and duration that Shake() scales from, and
 * launch the routine if none is running, so a call during a shake feeds the one under way.
 */
#include "Scripts/CameraShake.h"

#include <algorithm>

#include "platform/core/Engine.h"

void CameraShake::start() {
  if (debugMode) ShakeCamera();
}

void CameraShake::ShakeCamera() {
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) startRoutine(Shake());
}

void CameraShake::ShakeCamera(float amount, float duration) {
  shakeAmount += amount;
  shakeDuration += duration;
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) startRoutine(Shake());
}

sky::Routine CameraShake::Shake() {
  isRunning = true;
  const sky::Quat aim = transform().localRotation();
  while (shakeDuration > 0.01f) {
    const sky::Vec3 r = engine().random().insideUnitSphere();
    const float a = shakeAmount;
    shakePercentage = startDuration != 0 ? shakeDuration / startDuration : 0;
    shakeAmount = startAmount * shakePercentage;
    const float dt = engine().time().deltaTime;
    // In small frames this is an exponential decay with a time constant of 1 s: from 1, the
    // duration takes about ln(100) = 4.6 s to reach 0.01.
    shakeDuration -= shakeDuration * std::min(1.0f, dt);
    const sky::Quat target = aim * sky::Transform::fromEuler({r.x * a, r.y * a, 0});
    if (smooth)
      transform().setLocalRotation(glm::slerp(transform().localRotation(), target, std::min(1.0f, dt * smoothAmount)));
    else
      transform().setLocalRotation(target);
    co_await sky::nextFrame();
  }
  transform().setLocalRotation(aim);
  isRunning = false;
}

SKY_BIND(CameraShake) {
  b.op("ShakeCamera", static_cast<void (CameraShake::*)()>(&CameraShake::ShakeCamera));
  b.field("debugMode", &CameraShake::debugMode);
  b.field("shakeAmount", &CameraShake::shakeAmount);
  b.field("shakeDuration", &CameraShake::shakeDuration);
  b.field("isRunning", &CameraShake::isRunning);
}
