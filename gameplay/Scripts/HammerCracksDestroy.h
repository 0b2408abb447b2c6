#pragma once
// On the hammer-cracks effect: removes its own object 2.5 s (game time)
// after it appears.
#include "platform/core/Component.h"

class HammerCracksDestroy : public sky::Component {
 protected:
  void start() override;
};
