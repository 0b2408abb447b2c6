#pragma once
// The wheels' meshes, built around the axle (the X axis) at the origin, so
// the car controller can spin them about X and steer them about Y.
//
// A tyre is a lathe of a rounded tread and sidewalls down to the rim; a rim
// item is a lip, a dark barrel and brake face, spokes and a hub cap, tinted
// per vertex. Rim item j (0..kWheels-1) picks its spoke count, spoke width,
// size and finish from one table. The rim's face looks along +X.
#include <memory>

#include "platform/render/Mesh.h"

namespace content {

// radius: outer tyre radius; width: tread width; rimShare: rim radius as a
// share of the tyre's.
std::shared_ptr<sky::Mesh> tyreMesh(float radius, float width, float rimShare);
std::shared_ptr<sky::Mesh> rimMesh(float radius, float width, int item);
// The rim radius share of rim item j, which its tyre must be built for.
float rimShare(int item);

}  // namespace content
