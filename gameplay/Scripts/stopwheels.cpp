/*
 * Polls the static flag endcutscnecars::stopwheels each frame and, while it is set, disables the
 * WheelSpin of each referenced object, skipping unset references.
 */
#include "Scripts/stopwheels.h"

#include "Scripts/endcutscnecars.h"
#include "platform/vehicle/WheelSpin.h"

void stopwheels::update() {
  if (!endcutscnecars::stopwheels) return;
  for (auto* w : {&script1, &script2, &script3, &script4})
    if (*w)
      if (auto* spin = (*w)->getComponent<sky::WheelSpin>()) spin->setEnabled(false);
}

SKY_BIND(stopwheels) {
  b.field("script1", &stopwheels::script1);
  b.field("script2", &stopwheels::script2);
  b.field("script3", &stopwheels::script3);
  b.field("script4", &stopwheels::script4);
}
