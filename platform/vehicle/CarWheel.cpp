/*
 * Binds a wheel's tunables and part of its per-step state by name; the contact point, normal and
 * object, and the private suspension state that CarController reaches as a friend, are left out.
 */
#include "platform/vehicle/CarWheel.h"

#include "platform/core/Registrar.h"

namespace sky {

SKY_BIND(CarWheel) {
  b.field("radius", &CarWheel::radius);
  b.field("suspensionDistance", &CarWheel::suspensionDistance);
  b.field("spring", &CarWheel::spring);
  b.field("damper", &CarWheel::damper);
  b.field("front", &CarWheel::front);
  b.field("model", &CarWheel::model);
  b.field("isGrounded", &CarWheel::isGrounded);
  b.field("compression", &CarWheel::compression);
  b.field("sidewaysSlip", &CarWheel::sidewaysSlip);
  b.field("forwardSlip", &CarWheel::forwardSlip);
  b.field("steerAngle", &CarWheel::steerAngle);
  b.field("rpm", &CarWheel::rpm);
}

}  // namespace sky
