/*
 * Passes the capsule's fields on unscaled; the physics world applies the object's scale and the
 * cap limit when it builds the shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Log.h"
#include "platform/physics/ColliderBindings.h"

namespace sky {

bool CapsuleCollider::shape(ShapeDesc& out) const {
  // The world clamps the axis to 0..2, so unchecked a direction of 3 would quietly become Z.
  if (direction < 0 || direction > 2) {
    logError(describe() + ": direction must be 0 (X), 1 (Y) or 2 (Z), not " + std::to_string(direction));
    return false;
  }
  out.kind = ShapeDesc::Kind::Capsule;
  out.radius = radius;
  out.height = height;
  out.axis = direction;
  return true;
}

SKY_BIND(CapsuleCollider) {
  bindColliderCommon(b);
  b.field("radius", &CapsuleCollider::radius);
  b.field("height", &CapsuleCollider::height);
  b.field("direction", &CapsuleCollider::direction);
}

}  // namespace sky
