#pragma once
// The moving obstacles: one prefab per shape, each turned (or shuttled) by
// its animator component and carried by a kinematic body, so its colliders
// push the car. Static stands are added to `stands`, which the level merges
// into one mesh.
#include "content/levels/Geometry.h"
#include "content/levels/LevelLayout.h"
#include "platform/core/Engine.h"

namespace content {

sky::Object* buildObstacle(sky::Engine& engine, sky::Object* parent, const Obstacle& o, MeshBuilder& stands);

}  // namespace content
