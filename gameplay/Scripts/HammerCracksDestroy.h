#pragma once
// On the hammer-cracks effect: removes its own object 2.5 s (game time)
// after it appears (its start runs again each time the effect's pool hands
// it out).
#include "platform/core/Component.h"

class HammerCracksDestroy : public sky::Component {
 protected:
  void start() override;
};
