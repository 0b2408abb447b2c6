#pragma once
// With the helicopter drop the objective panel belongs after the landing
// (the car's own landing shows it), but the run's start shows it at once:
// this hides it again on the first frame after the manager has started, so
// the PLAY control is not offered while there is no car to drive.
#include "platform/core/Component.h"

namespace content {

class ObjectiveHold : public sky::Component {
 public:
  bool done = false;

 protected:
  void update() override;
};

}  // namespace content
