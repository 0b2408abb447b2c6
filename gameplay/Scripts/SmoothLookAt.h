#pragma once
// Turns its object to face a target in the physics step, smoothly (damping
// per second) or at once.
#include "platform/core/Component.h"

class SmoothLookAt : public sky::Component {
 public:
  sky::Ref<sky::Object> target;
  float damping = 6;
  bool smooth = true;
  float minDistance = 10;

 protected:
  void fixedUpdate() override;
};
