#pragma once
// A sphere collider. Tunables: radius (metres, times the largest axis of the
// object's scale), plus those of Collider.
#include "platform/physics/Collider.h"

namespace sky {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  bool shape(ShapeDesc& out) const override;
};

}  // namespace sky
