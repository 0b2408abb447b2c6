/*
 * Creates the engine's settings on first request and converts input type codes to the enum and its
 * values to readable names.
 */
#include "platform/vehicle/VehicleSettings.h"

namespace sky {

VehicleSettings& VehicleSettings::of(Engine& engine) {
  if (auto* s = engine.system<VehicleSettings>()) return *s;
  return engine.addSystem<VehicleSettings>();
}

bool VehicleSettings::setMobileInputType(int code) {
  // Checked before the cast, which would itself accept a code with no enumerator.
  if (code < 0 || code > 2) return false;
  mobileInputType = static_cast<MobileInputType>(code);
  return true;
}

const char* VehicleSettings::name(MobileInputType t) {
  switch (t) {
    case MobileInputType::TouchButtons: return "touch buttons";
    case MobileInputType::SteeringWheel: return "steering wheel";
    case MobileInputType::Tilt: return "tilt";
  }
  return "?";
}

}  // namespace sky
