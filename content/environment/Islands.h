#pragma once
// Terrain islands for the world round the tracks: a heightfield on a polar
// grid whose coast wanders with the angle, with a sand shelf at the water,
// slopes that turn to rock where they are steep, and the style's own tops
// (grass, terraced mesas, snow caps, a volcanic crater). The colours ride on
// the vertices, so one material with a neutral detail texture draws every
// island of a style in one merged mesh. A foam band follows each coast and
// scattered rocks and palms dress the shores. All of it is drawn only: the
// levels' colliders are never touched.
//
// Tunables (per island): radius (m, the mean coast), height (m, the peak
// above the sea), stretch (the coast's Z extent over its X extent), seed.
#include <cstdint>

#include "content/levels/Geometry.h"

namespace content {

enum class IslandStyle { Green, Mesa, Snow, Volcanic };

struct IslandShape {
  Vec3 centre{0};  // on the sea surface
  float radius = 100;
  float height = 60;
  float stretch = 1;
  std::uint32_t seed = 1;
  IslandStyle style = IslandStyle::Green;
};

// Height above the sea (negative under water) of the island at world x, z.
float islandHeight(const IslandShape& s, float x, float z);
// Mean coast radius at the world direction `angle` (radians from +X to +Z).
float islandCoast(const IslandShape& s, float angle);

// Adds the island's ground to `land` (vertex-coloured), its foam band to
// `foam` (white, alpha fading out to sea) and its rocks and vegetation to
// `props` (vertex-coloured); `vegetation` 0..1 thins the palms.
void buildIsland(const IslandShape& s, MeshBuilder& land, MeshBuilder& foam, MeshBuilder& props, float vegetation = 1);

// A palm tree standing at `base`, leaning toward `heading` degrees.
void addPalm(MeshBuilder& props, Vec3 base, float height, float heading, std::uint32_t seed);
// A boulder of about `size` metres at `at`, faceted.
void addRock(MeshBuilder& props, Vec3 at, float size, Color tint, std::uint32_t seed);

}  // namespace content
