/*
 * Rotates its object toward the target in each fixed step, either by a damped slerp or in one
 * turn, and never moves it.
 */
#include "Scripts/SmoothLookAt.h"

#include <algorithm>

#include "platform/core/Engine.h"

void SmoothLookAt::fixedUpdate() {
  if (!target) return;
  const sky::Vec3 from = transform().position();
  const sky::Vec3 to = target->transform().position();
  if (smooth) {
    // Capped at 1 so slerp cannot pass the goal; a 0.02 s step with damping 6 gives 0.12.
    const float k = std::min(1.0f, engine().time().fixedDeltaTime * damping);
    transform().setRotation(glm::slerp(transform().rotation(), sky::Transform::lookRotation(to - from), k));
  } else {
    // Turns the backward axis onto the direction to the target.
    sky::Vec3 d = to - from;
    // Too short a vector has no usable direction, so the rotation is left alone.
    d = glm::length(d) < 0.00001f ? sky::Vec3(0) : glm::normalize(d);
    if (glm::length(d) == 0) return;
    const sky::Vec3 back = transform().rotation() * sky::Vec3(0, 0, -1);
    transform().setRotation(sky::Transform::fromToRotation(back, d) * transform().rotation());
  }
}

SKY_BIND(SmoothLookAt) {
  b.field("target", &SmoothLookAt::target);
  b.field("damping", &SmoothLookAt::damping);
  b.field("smooth", &SmoothLookAt::smooth);
  b.field("minDistance", &SmoothLookAt::minDistance);
}
