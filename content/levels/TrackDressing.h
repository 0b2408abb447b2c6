#pragma once
// What a track shows beyond what it collides with: lamp posts along the
// deck (lit at night), bevelled deck edges, solid bodies under the kickers
// with a striped lip, beacons on the checkpoint and finish banners, the
// start gantry and the finish arch, steel joint plates where deck pieces
// meet, and the details that make moving
// obstacles read as hammers, fans, bars and tyres. Everything is derived
// from the layout and from the pieces already built, and adds no collider:
// the collision shapes stay as the track builder made them.
//
// Tunables: a lamp every 40 m of deck (alternating sides) with a warm
// light of 18 m reach; the gantry 8 m past the start; the arch 4 m past the
// finish line.
#include "content/levels/Geometry.h"
#include "content/levels/LevelLayout.h"
#include "platform/core/Engine.h"

namespace content {

// Adds the dressing of a built track under its root; `deckThickness` is the
// depth of the deck slab the builder drew.
void dressTrack(sky::Engine& engine, sky::Object* root, const LevelLayout& layout, float deckThickness);

// Adds the drawn details of one moving obstacle to the mesh that is drawn
// for it (in its own space, tinted; it moves with the obstacle): bolts on
// hubs, discs and heads, hazard bands on arms and posts where the paint is
// plain (`plainPaint`: the obstacle's material has no striped texture of
// its own). `arms`: how many arms or blades the builder gave a spinner (0
// for other shapes).
void dressObstacle(const Obstacle& obstacle, int arms, bool plainPaint, MeshBuilder& look);

}  // namespace content
