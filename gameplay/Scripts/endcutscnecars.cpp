/*
 * Activates the allcar entry chosen by the SelectedCar pref, ignoring an index out of range or an
 * unset entry; the signal raises a static flag shared by all instances.
 */
#include "Scripts/endcutscnecars.h"

#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void endcutscnecars::start() {
  const int car = prefs::getInt(keys::SelectedCar);
  if (car >= 0 && car < static_cast<int>(allcar.size()) && allcar[static_cast<size_t>(car)])
    allcar[static_cast<size_t>(car)]->setActive(true);
}

void endcutscnecars::stopeheelsignls() { stopwheels = true; }

SKY_BIND(endcutscnecars) {
  b.op("stopeheelsignls", &endcutscnecars::stopeheelsignls);
  b.field("allcar", &endcutscnecars::allcar);
  b.staticField("stopwheels", &endcutscnecars::stopwheels);
}
