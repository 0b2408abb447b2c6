#pragma once
// The two sky materials (day, night), shared by the whole process: entry 0
// is used when "DayAndNight" is 0, entry 1 otherwise, as `skyboxes` of the
// level run expects.
#include <vector>

#include "platform/render/Material.h"

namespace content {

sky::MaterialPtr daySky();
sky::MaterialPtr nightSky();
std::vector<sky::MaterialPtr> skyboxes();

}  // namespace content
