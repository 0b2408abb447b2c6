/*
 * Describes the box to the physics world by half its size, so 1 metre becomes 0.5.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderBindings.h"

namespace sky {

bool BoxCollider::shape(ShapeDesc& out) const {
  out.kind = ShapeDesc::Kind::Box;
  out.halfExtents = size * 0.5f;
  return true;
}

SKY_BIND(BoxCollider) {
  bindColliderCommon(b);
  b.field("size", &BoxCollider::size);
}

}  // namespace sky
