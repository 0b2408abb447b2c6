#pragma once
// Handlers of the commands that find objects and read their engine state:
// where they are, what a camera, a material or a rigid body holds, which
// sounds play.
#include "app/console/Console.h"

namespace console {

std::string cmdFind(Context&, const Args&);
std::string cmdTransform(Context&, const Args&);
std::string cmdCamera(Context&, const Args&);
std::string cmdMaterial(Context&, const Args&);
std::string cmdAudio(Context&, const Args&);
std::string cmdRigidbody(Context&, const Args&);

}  // namespace console
