#pragma once
// In a run without the helicopter drop the car is placed straight onto the
// start point, so the level's drop trigger ("StartPointCarControl") must not
// fire: this switches its colliders off once the level is in the scene (the
// level arrives in the manager's start, so it looks each frame until then).
#include "platform/core/Component.h"

namespace content {

class StartTriggerOff : public sky::Component {
 public:
  bool done = false;

 protected:
  void update() override;
};

}  // namespace content
