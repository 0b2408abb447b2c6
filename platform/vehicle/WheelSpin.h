#pragma once
// Spins a wheel model about one of its local axes (cut-scene cars, menu
// cars). Switch the component off to stop it.
//
// Tunables: speed (degrees per second, game time), axis (local axis).
#include "platform/core/Component.h"

namespace sky {

class WheelSpin : public Component {
 public:
  float speed = 720;
  Vec3 axis{1, 0, 0};

 protected:
  void update() override;
};

}  // namespace sky
