#pragma once
// A box collider. Tunables: size (metres along the object's local axes,
// multiplied by the object's scale), plus those of Collider.
#include "platform/physics/Collider.h"

namespace sky {

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};

  bool shape(ShapeDesc& out) const override;
};

}  // namespace sky
