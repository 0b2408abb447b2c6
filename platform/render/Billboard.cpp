/*
 * Turns an object towards the main camera, but first compares the camera's direction and the
 * world's up, seen from the parent, with those stored at the last turn.
 */
#include "platform/render/Billboard.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace sky {

namespace {
// A dot product of unit vectors at or above cos(0.25°), about 0.99999, means an angle within the
// limit, with no acos needed.
const float kKeepCos = std::cos(glm::radians(Billboard::kKeepDegrees));
}  // namespace

void Billboard::lateUpdate() {
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  Transform& t = transform();
  Vec3 target = cam->transform().position();
  const Vec3 here = t.position();
  if (verticalOnly) target.y = here.y;
  const Vec3 to = target - here;
  const float distance = glm::length(to);
  // A camera at this spot, or straight above it with verticalOnly, gives no direction to face and
  // nothing to divide by.
  if (distance < 1e-5f) return;
  // Seen from the parent, which is what the kept local rotation turns with.
  const Transform* parent = t.parent();
  const Quat fromWorld = parent ? glm::conjugate(parent->rotation()) : Quat(1, 0, 0, 0);
  const Vec3 toward = fromWorld * (to / distance);
  const Vec3 up = fromWorld * Vec3(0, 1, 0);
  if (turned_ && t.localRotation() == turn_ && glm::dot(toward, towardCamera_) >= kKeepCos &&
      glm::dot(up, up_) >= kKeepCos)
    return;
  t.lookAt(target);
  turned_ = true;
  towardCamera_ = toward;
  up_ = up;
  turn_ = t.localRotation();
}

SKY_BIND(Billboard) { b.field("verticalOnly", &Billboard::verticalOnly); }

}  // namespace sky
