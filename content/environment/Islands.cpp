/*
 * Turns an island description into ground, foam and prop geometry placed in the world. islandCoast
 * gives the shoreline for a direction and islandHeight the ground for a point; the grid, normals,
 * colours, foam and props are all derived from these two, so they agree with each other.
 * buildIsland samples the grid through pointAt, lays the foam band along the coast, then scatters
 * rocks and palms. Random draws are seeded from the shape, so the same shape gives the same island
 * each time.
 */
#include "content/environment/Islands.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kShore = 0.86f;   // inland edge of the beach shelf, fraction of the coast radius
constexpr float kOuter = 1.12f;   // the grid's edge, under water
constexpr float kBeachTop = 1.6f; // height of the shelf's inland edge, m

// Mixes a lattice point and the seed into 0..1, both ends included. The arithmetic is unsigned so
// that overflow wraps and negative coordinates stay well defined.
float hash2(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth value noise in -1..1.
float noise2(float x, float y, std::uint32_t seed) {
  // floor, not a plain cast, keeps the cells regular across zero: x = -0.3 falls in cell -1 with
  // fraction 0.7.
  const float fx0 = std::floor(x), fy0 = std::floor(y);
  const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
  float fx = x - fx0, fy = y - fy0;
  // Eases the fraction so the slope is zero at the lattice points; linear blending would crease
  // along the cell borders.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const float a = hash2(x0, y0, seed), b = hash2(x0 + 1, y0, seed);
  const float c = hash2(x0, y0 + 1, seed), d = hash2(x0 + 1, y0 + 1, seed);
  return 2 * (a + (b - a) * fx + (c - a + (a - b + d - c) * fx) * fy) - 1;
}

// The weights add up to 1, so the sum keeps the -1..1 range that inlandHeight counts on.
float fbm2(float x, float y, std::uint32_t seed) {
  return 0.55f * noise2(x, y, seed) + 0.3f * noise2(x * 2.1f, y * 2.1f, seed + 7) + 0.15f * noise2(x * 4.3f, y * 4.3f, seed + 13);
}

float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Color mixc(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// paletteOf fills these by position, so the order of the fields matters.
struct Palette {
  Color ground, ground2, rock, sand, wetSand, top;
};

Palette paletteOf(IslandStyle s) {
  switch (s) {
    case IslandStyle::Green:
      return {{0.26f, 0.5f, 0.2f, 1}, {0.5f, 0.64f, 0.3f, 1}, {0.5f, 0.46f, 0.41f, 1},
              {0.96f, 0.87f, 0.64f, 1}, {0.78f, 0.68f, 0.5f, 1},  {0.55f, 0.52f, 0.48f, 1}};
    case IslandStyle::Mesa:
      return {{0.86f, 0.56f, 0.33f, 1}, {0.8f, 0.48f, 0.28f, 1}, {0.66f, 0.36f, 0.24f, 1},
              {0.95f, 0.82f, 0.6f, 1},  {0.78f, 0.66f, 0.48f, 1}, {0.82f, 0.62f, 0.4f, 1}};
    case IslandStyle::Snow:
      return {{0.36f, 0.5f, 0.36f, 1}, {0.42f, 0.55f, 0.4f, 1}, {0.46f, 0.46f, 0.5f, 1},
              {0.88f, 0.84f, 0.72f, 1}, {0.7f, 0.66f, 0.56f, 1}, {0.96f, 0.97f, 1, 1}};
    case IslandStyle::Volcanic:
      return {{0.22f, 0.2f, 0.19f, 1}, {0.3f, 0.27f, 0.24f, 1}, {0.13f, 0.12f, 0.12f, 1},
              {0.35f, 0.32f, 0.3f, 1}, {0.2f, 0.19f, 0.19f, 1},   {1, 0.42f, 0.1f, 1}};
  }
  return paletteOf(IslandStyle::Green);
}

// Local coordinates: x across, z along (divided by the stretch).
void local(const IslandShape& s, float x, float z, float& lx, float& lz) {
  lx = x - s.centre.x;
  // Undoes the stretch so the coast can be looked up by angle; pointAt applies it again on the way
  // out. The floor avoids dividing by a zero stretch.
  lz = (z - s.centre.z) / std::max(0.1f, s.stretch);
}

// `in` runs from 0 at the shelf's inland edge to 1 at the centre; n is noise in -1..1. Each style
// returns 0 at in = 0, so the slopes join the beach without a step, and none rises above H.
float inlandHeight(const IslandShape& s, float in, float n) {
  const float H = s.height;
  switch (s.style) {
    case IslandStyle::Green:
      // A low rock face behind the beach, then rolling slopes to the top.
      return H * (0.1f * smoothstep(0, 0.08f, in) + 0.9f * std::pow(in, 1.5f)) * (0.8f + 0.2f * n);
    case IslandStyle::Mesa: {
      // Terraces: flat steps with steep risers between them.
      const float x = smoothstep(0.04f, 0.34f, in) * (0.9f + 0.1f * n) * 3;
      // x counts terraces from 0 to 3. At in = 0.19 and n = 0 it is 1.35: step 1, with 0.35 still
      // short of the riser at 0.7, so the ground is flat at a third of H. The riser reaches 1 just
      // as floor moves on, which keeps the surface continuous.
      const float step = std::floor(x);
      return H * (step + smoothstep(0.7f, 1.0f, x - step)) / 3;
    }
    case IslandStyle::Snow:
      return H * std::pow(in, 1.25f) * (0.72f + 0.28f * n);
    case IslandStyle::Volcanic: {
      const float cone = std::pow(in, 1.1f) * (0.85f + 0.15f * n);
      // Past in = 0.78 the second term sinks the cone into a crater. With n = 0 the ground is
      // about 0.65 H there and 0.53 H at the centre, which leaves a rim.
      return H * (cone - 0.32f * smoothstep(0.78f, 0.98f, in));
    }
  }
  return 0;
}

// Central differences over islandHeight. At radius 100 the samples lie 1 m either side, and a rise
// of 1 m along x gives (-1, 2, 0) before normalising. The y part is above zero, so a normal never
// points down.
Vec3 normalAt(const IslandShape& s, float x, float z) {
  const float e = std::max(0.5f, s.radius * 0.01f);
  const float hx = islandHeight(s, x + e, z) - islandHeight(s, x - e, z);
  const float hz = islandHeight(s, x, z + e) - islandHeight(s, x, z - e);
  return glm::normalize(Vec3(-hx, 2 * e, -hz));
}

// Later layers cover earlier ones, so the order counts. h is measured from the sea, not from world
// zero. slope is 0 on the flat, about 0.29 at 45 degrees and 0.5 at 60, so rock sets in near 45
// degrees and is complete near 60, shifted a little by the noise.
Color groundColor(const IslandShape& s, const Palette& p, float x, float z, float h, Vec3 n) {
  const float slope = 1 - n.y;
  const float k = 1.0f / std::max(s.radius * 0.12f, 4.0f);
  const float v = fbm2(x * k * 1.5f, z * k * 1.5f, s.seed + 101);
  Color c = mixc(p.ground, p.ground2, 0.5f + 0.5f * v);
  c = mixc(c, p.rock, smoothstep(0.3f, 0.5f, slope + 0.08f * v));
  // Snow comes in between 50 and 62 percent of the height, and the second factor takes it off
  // again where the slope is too steep to hold it.
  if (s.style == IslandStyle::Snow) c = mixc(c, p.top, smoothstep(0.5f, 0.62f, h / s.height + 0.06f * v) * (1 - smoothstep(0.55f, 0.8f, slope)));
  if (s.style == IslandStyle::Green) c = mixc(c, p.top, smoothstep(0.82f, 0.95f, h / s.height));
  if (s.style == IslandStyle::Volcanic) {
    float lx, lz;
    local(s, x, z, lx, lz);
    // The same fraction of the coast as in islandHeight. The glow is full within 0.05 and gone at
    // 0.12, well inside the crater, whose edge lies near 0.19.
    const float t = std::hypot(lx, lz) / std::max(1.0f, islandCoast(s, std::atan2(lz, lx)));
    c = mixc(c, p.top, smoothstep(0.12f, 0.05f, t));
  }
  // The shelf: dry sand above the water line, wet and darker at it.
  const float sand = smoothstep(kBeachTop + 0.9f, kBeachTop - 0.1f, h + 0.5f * v) * (1 - smoothstep(0.3f, 0.5f, slope));
  c = mixc(c, p.sand, sand);
  // Goes on last, so ground at or below the water line takes the wet colour whatever lies under
  // it.
  c = mixc(c, p.wetSand, smoothstep(0.45f, 0.0f, h));
  return c;
}

// Each draw advances the state, so an extra draw in the middle changes everything after it. next()
// keeps 24 bits, which a float holds exactly, so it stays below 1.
struct Rng {
  std::uint32_t s;
  float next() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
  float in(float a, float b) { return a + (b - a) * next(); }
};

// The reverse of local: the angle is taken before the stretch, so islandHeight recovers the same
// angle and the same t.
Vec3 pointAt(const IslandShape& s, float angle, float t) {
  const float r = islandCoast(s, angle) * t;
  const float x = s.centre.x + std::cos(angle) * r, z = s.centre.z + std::sin(angle) * r * s.stretch;
  return {x, s.centre.y + islandHeight(s, x, z), z};
}

// Appends a triangle facing `up`'s side.
void triangle(sky::Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The winding follows from the triangle's own normal, so callers may give the corners in either
  // order, but the vertices must already be in the mesh.
  const Vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  if (n.y >= 0) m.indices.insert(m.indices.end(), {a, b, c});
  else m.indices.insert(m.indices.end(), {a, c, b});
}

}  // namespace

float islandCoast(const IslandShape& s, float angle) {
  // Three harmonics with phases from the seed: bays and headlands.
  Rng r{s.seed * 7919u + 17};
  // The amplitudes 0.11, 0.073 and 0.055 add up to 0.238, so the coast stays within about 0.76 to
  // 1.24 of the radius. Whole-number harmonics close the outline after a full turn, and reseeding
  // on each call gives every lookup the same phases.
  float w = 0;
  for (int k = 2; k <= 4; ++k) w += std::sin(angle * static_cast<float>(k) + r.in(0, kTwoPi)) * (0.22f / static_cast<float>(k));
  return s.radius * (1 + w);
}

float islandHeight(const IslandShape& s, float x, float z) {
  float lx, lz;
  local(s, x, z, lx, lz);
  const float r = std::hypot(lx, lz);
  const float coast = std::max(1.0f, islandCoast(s, std::atan2(lz, lx)));
  const float t = r / coast;
  const float k = 2.5f / std::max(s.radius, 1.0f);
  const float n = fbm2(x * k, z * k, s.seed);
  // At t = 0.43, in is 0.5 and the beach term stays at 1.6 m; at t = 0.93, in is 0 and the beach
  // is 0.8 m high; at the grid's edge, 1.12, the ground is 6 m under water.
  const float in = std::clamp((kShore - t) / kShore, 0.0f, 1.0f);
  const float beach = t < 1 ? kBeachTop * std::clamp((1 - t) / (1 - kShore), 0.0f, 1.0f) : -6 * std::clamp((t - 1) / (kOuter - 1), 0.0f, 1.0f);
  return beach + (in > 0 ? inlandHeight(s, in, n) : 0);
}

void buildIsland(const IslandShape& s, MeshBuilder& land, MeshBuilder& foam, MeshBuilder& props, float vegetation) {
  const Palette pal = paletteOf(s.style);
  const int segments = std::clamp(static_cast<int>(s.radius * 0.22f), 18, 40);
  // A radius of 160 gives 35 segments and 11 rings; the first ring then lies at 0.21 of the coast,
  // while the last two are only 0.07 apart.
  const int rings = std::clamp(static_cast<int>(s.radius * 0.07f), 7, 12);
  // Rings bunch toward the coast, where the beach, the rock face and the
  // foam need the detail; the top is gentle.
  auto ringT = [&](int i) { return kOuter * std::pow(static_cast<float>(i) / static_cast<float>(rings), 0.7f); };

  sky::Mesh ground;
  auto addVertex = [&](Vec3 p) {
    const Vec3 n = normalAt(s, p.x, p.z);
    ground.vertices.push_back(p);
    ground.normals.push_back(n);
    ground.uvs.push_back(Vec2(p.x, p.z) * 0.08f);
    ground.colors.push_back(groundColor(s, pal, p.x, p.z, p.y - s.centre.y, n));
  };
  // Ring 0 is this single vertex. It has to go in first, because idx maps the whole ring to index
  // 0.
  addVertex(pointAt(s, 0, 0));
  for (int i = 1; i <= rings; ++i)
    for (int j = 0; j < segments; ++j) addVertex(pointAt(s, kTwoPi * static_cast<float>(j) / static_cast<float>(segments), ringT(i)));
  // j wraps so the last slice closes on the first: with 18 segments, idx(2, 18) is 19, the same as
  // idx(2, 0).
  auto idx = [&](int i, int j) -> std::uint32_t {
    if (i == 0) return 0;
    return static_cast<std::uint32_t>(1 + (i - 1) * segments + ((j % segments) + segments) % segments);
  };
  for (int j = 0; j < segments; ++j) triangle(ground, 0, idx(1, j), idx(1, j + 1));
  for (int i = 1; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      triangle(ground, idx(i, j), idx(i + 1, j), idx(i + 1, j + 1));
      triangle(ground, idx(i, j), idx(i + 1, j + 1), idx(i, j + 1));
    }
  ground.recalculateBounds();
  land.addPainted(ground, Mat4(1));

  // Foam on the water along the coast, densest at the water line.
  sky::Mesh band;
  // Pairs with alphas, inland to seaward. The first row runs beneath the sand, which is about 0.29
  // m high there, so no gap opens between foam and beach.
  const float ts[] = {0.975f, 1.0f, 1.035f, 1.08f};
  const float alphas[] = {0, 0.85f, 0.45f, 0};
  for (int j = 0; j < segments; ++j) {
    const float a = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
    const float coast = islandCoast(s, a);
    for (int k = 0; k < 4; ++k) {
      const float r = coast * ts[k];
      // Lifted 6 cm so the foam does not flicker against the sea surface at the same height.
      band.vertices.push_back({s.centre.x + std::cos(a) * r, s.centre.y + 0.06f, s.centre.z + std::sin(a) * r * s.stretch});
      band.normals.push_back({0, 1, 0});
      band.uvs.push_back({static_cast<float>(j) * 0.5f, static_cast<float>(k) * 0.33f});
      band.colors.push_back({1, 1, 1, alphas[k]});
    }
  }
  for (int j = 0; j < segments; ++j)
    for (int k = 0; k < 3; ++k) {
      const auto a = static_cast<std::uint32_t>(j * 4 + k), b = static_cast<std::uint32_t>(((j + 1) % segments) * 4 + k);
      triangle(band, a, b, b + 1);
      triangle(band, a, b + 1, a + 1);
    }
  band.recalculateBounds();
  foam.addPainted(band, Mat4(1));

  // Boulders along the shore and, on green islands, palms behind the beach.
  Rng r{s.seed * 31u + 5};
  const int rocks = std::clamp(static_cast<int>(s.radius / 30), 1, 6);
  for (int i = 0; i < rocks; ++i) {
    // This range puts boulders from about 1.1 m above the water to 0.5 m below it.
    const float a = r.in(0, kTwoPi), t = r.in(0.9f, 1.01f);
    const Vec3 p = pointAt(s, a, t);
    addRock(props, p, r.in(1.2f, 3.2f) * std::clamp(s.radius / 80, 0.6f, 1.6f), pal.rock, s.seed + static_cast<std::uint32_t>(i));
  }
  if (s.style == IslandStyle::Green && vegetation > 0) {
    // The fraction is cut off after thinning: at vegetation 0.3 a radius of 170 gives 2 palms and
    // a radius of 28 gives none.
    const int palms = static_cast<int>(std::clamp(s.radius / 20, 2.0f, 10.0f) * vegetation);
    for (int i = 0; i < palms; ++i) {
      const float a = r.in(0, kTwoPi), t = r.in(0.8f, 0.9f);
      const Vec3 p = pointAt(s, a, t);
      addPalm(props, p - Vec3(0, 0.3f, 0), r.in(7, 11), glm::degrees(a) + 90, s.seed * 13u + static_cast<std::uint32_t>(i));
    }
  }
}

void addPalm(MeshBuilder& props, Vec3 base, float height, float heading, std::uint32_t seed) {
  Rng r{seed * 2654435761u + 1};
  const Color bark{0.5f, 0.37f, 0.24f, 1}, leaf{0.2f, 0.52f, 0.18f, 1}, leaf2{0.3f, 0.62f, 0.22f, 1};
  const Vec3 lean = forwardOf(heading) * r.in(0.1f, 0.3f);
  static const auto trunk = sky::Mesh::cylinder(0.26f, 1, 5);
  Vec3 p = base;
  for (int k = 0; k < 3; ++k) {
    // Each piece leans a little more: the trunk curves.
    const Vec3 dir = glm::normalize(Vec3(0, 1, 0) + lean * static_cast<float>(k + 1) * 0.7f);
    const Vec3 axis = glm::cross(Vec3(0, 1, 0), dir);
    // Both vectors have unit length, so the length of their cross product is the sine of the tilt.
    // min keeps rounding from pushing asin out of range, and an upright piece skips the turn
    // because its axis cannot be normalised.
    const float tilt = std::asin(std::min(1.0f, glm::length(axis)));
    const Mat4 turn = tilt > 1e-4f ? glm::rotate(Mat4(1), tilt, glm::normalize(axis)) : Mat4(1);
    // The extra 0.1 m makes the pieces overlap, so the bends show no gaps.
    const float len = height / 3 + 0.1f, w = 1 - 0.12f * static_cast<float>(k);
    props.add(*trunk, glm::translate(Mat4(1), p + dir * (height / 6)) * turn * glm::scale(Mat4(1), Vec3(w, len, w)), bark);
    // After the last piece p is the crown, where the fronds attach.
    p += dir * (height / 3);
  }
  // Fronds: a ridged blade in two pieces arching out and down from the
  // crown, seen from above and below alike.
  sky::Mesh frond;
  const Vec3 pts[3] = {{0, 0, 0}, {0, 0.5f, 2.0f}, {0, -0.9f, 3.8f}};
  const float widths[3] = {0.15f, 0.75f, 0.1f};
  for (int k = 0; k < 3; ++k) {
    for (float side : {-1.0f, 0.0f, 1.0f}) {
      frond.vertices.push_back(pts[k] + Vec3(side * widths[k], side == 0 ? 0.12f : -0.05f, 0));
      frond.normals.push_back({0, 1, 0});
      frond.uvs.push_back({0, 0});
    }
  }
  for (std::uint32_t k = 0; k < 2; ++k)
    for (std::uint32_t c = 0; c < 2; ++c) {
      const std::uint32_t a = k * 3 + c, b = a + 1, d = a + 3, e = a + 4;
      // Each quad is written twice with opposite windings, so back-face culling hides neither
      // side.
      frond.indices.insert(frond.indices.end(), {a, d, e, a, e, b, a, e, d, a, b, e});
    }
  frond.recalculateBounds();
  const int fronds = 6;
  for (int i = 0; i < fronds; ++i) {
    const float yaw = 360.0f * static_cast<float>(i) / fronds + r.in(-15, 15);
    props.add(frond, glm::translate(Mat4(1), p) * glm::rotate(Mat4(1), glm::radians(yaw), Vec3(0, 1, 0)), i % 2 ? leaf : leaf2);
  }
}

void addRock(MeshBuilder& props, Vec3 at, float size, Color tint, std::uint32_t seed) {
  Rng r{seed * 40503u + 3};
  // A coarse sphere pushed in and out per vertex, with flat faces.
  static const auto coarse = sky::Mesh::sphere(1, 5);
  // Works on a copy; the static sphere is shared by all rocks and must stay round.
  sky::Mesh rock = *coarse;
  for (Vec3& v : rock.vertices) {
    // The factor lies in 0.75..1.15 and depends only on position and seed, so vertices that share
    // a position move together and the surface does not crack. Adding 16 keeps the height band
    // positive before it joins the seed.
    const float k = 0.75f + 0.4f * (0.5f + 0.5f * noise2(v.x * 2.3f + static_cast<float>(seed), v.z * 2.3f, seed + 3 + static_cast<std::uint32_t>(static_cast<int>(std::floor(v.y * 5)) + 16)));
    v *= k;
  }
  rock.recalculateNormals();
  const Mat4 m = glm::translate(Mat4(1), at) * glm::rotate(Mat4(1), r.in(0, kTwoPi), Vec3(0, 1, 0)) *
                 glm::scale(Mat4(1), Vec3(size * r.in(0.9f, 1.3f), size * r.in(0.5f, 0.8f), size * r.in(0.8f, 1.2f)));
  props.add(rock, m, mixc(tint, {0.35f, 0.33f, 0.3f, 1}, r.in(0, 0.4f)));
}

}  // namespace content
