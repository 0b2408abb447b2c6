/*
 * Describes a sphere by its kind and unscaled radius, and binds that radius beside the common
 * collider fields.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ColliderBindings.h"

namespace sky {

bool SphereCollider::shape(ShapeDesc& out) const {
  out.kind = ShapeDesc::Kind::Sphere;
  out.radius = radius;
  return true;
}

SKY_BIND(SphereCollider) {
  bindColliderCommon(b);
  b.field("radius", &SphereCollider::radius);
}

}  // namespace sky
