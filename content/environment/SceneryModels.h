#pragma once
// Drawn-only models of the world round the tracks, shared by the run's
// scenes and the scenery sheet: the helicopter of the intro and of free
// mode, hot-air balloons, and the finish arch of the winner's stage. None
// of them collides.
#include <string>

#include "content/levels/Geometry.h"
#include "platform/core/Engine.h"

namespace content {

// A helicopter, nose along +Z, with a fuselage, canopy, tail boom, fins,
// skids, and a main and a tail rotor that turn. `rope`, when asked for,
// gets the rope it carries a car on (hanging under the belly).
sky::Object* buildHelicopter(sky::Engine& e, sky::Object* parent, const std::string& name, sky::Object** rope = nullptr);

// A hot-air balloon into `mb` (vertex-coloured): an envelope of gores in two
// colours, `radius` metres at its widest, its bottom at the origin of `at`,
// with a wicker basket hanging under it on ropes.
void addBalloon(MeshBuilder& mb, const Mat4& at, float radius, Color a, Color b);
// The same as an object of its own, drawn with the shared balloon material.
sky::Object* buildBalloon(sky::Engine& e, sky::Object* parent, const std::string& name, float radius, Color a, Color b);
// The material every balloon mesh is drawn with.
sky::MaterialPtr balloonMaterial();

// An arch `width` metres wide over its origin, `height` high: two pillars on
// plinths and a beam with a chequered banner on both faces, and chequered
// pennants on poles either side.
sky::Object* buildFinishArch(sky::Engine& e, sky::Object* parent, float width, float height);

}  // namespace content
