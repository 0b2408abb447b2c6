/*
 * Turns by speed times frame time, so at 720 a frame of 1/60 s adds 12 degrees.
 */
#include "platform/vehicle/WheelSpin.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace sky {

void WheelSpin::update() { transform().rotate(axis, speed * engine().time().deltaTime, Space::Self); }

SKY_BIND(WheelSpin) {
  b.field("speed", &WheelSpin::speed);
  b.field("axis", &WheelSpin::axis);
}

}  // namespace sky
