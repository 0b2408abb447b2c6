#pragma once
// A capsule collider: a cylinder with hemispherical caps. Tunables: radius
// and height (metres; height is end to end, caps included, and never less
// than two radii), direction (0 X, 1 Y, 2 Z: the local axis of the height),
// plus those of Collider.
#include "platform/physics/Collider.h"

namespace sky {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  bool shape(ShapeDesc& out) const override;
};

}  // namespace sky
