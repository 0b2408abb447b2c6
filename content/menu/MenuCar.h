#pragma once
// The car shown on a stand in the menu scene: the player car template of
// car index `carIndex` (0..9), held still (kinematic body, no driving), or,
// where that template is missing, a placeholder of a few boxes. One function,
// so the garage can swap in its own cars.
#include "platform/core/Engine.h"

namespace content {

sky::Object* buildMenuCar(sky::Engine& engine, sky::Object* parent, int carIndex);

}  // namespace content
