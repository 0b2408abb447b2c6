/*
 * Matches three groups of on-screen steering to VehicleSettings, on waking and then every frame.
 * At most one is active, and none when mobile controls are off.
 */
#include "platform/vehicle/MobileControls.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/vehicle/VehicleSettings.h"

namespace sky {

void MobileControls::awake() { update(); }

void MobileControls::update() {
  const VehicleSettings& s = VehicleSettings::of(engine());
  auto show = [&](Ref<Object>& o, MobileInputType type) {
    const bool on = s.mobileControls && s.mobileInputType == type;
    // An unset group is skipped, and setActive is called only when the state really changes, not
    // every frame.
    if (o && o->activeSelf() != on) o->setActive(on);
  };
  show(touchButtons, MobileInputType::TouchButtons);
  show(steeringWheel, MobileInputType::SteeringWheel);
  show(tilt, MobileInputType::Tilt);
}

SKY_BIND(MobileControls) {
  b.field("touchButtons", &MobileControls::touchButtons);
  b.field("steeringWheel", &MobileControls::steeringWheel);
  b.field("tilt", &MobileControls::tilt);
}

}  // namespace sky
