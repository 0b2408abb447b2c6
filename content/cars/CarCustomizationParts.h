#pragma once
// Wires the car's own customization component (Car_Manager) to the parts
// of a player-car template: its part lists, renderers and the shared
// material assets of car number `number`.
#include "platform/core/Object.h"

namespace content {

void addCarManager(sky::Object& car, int number);

}  // namespace content
