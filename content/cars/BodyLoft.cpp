/*
 * Builds a car body as a loft: cross-sections along z from tail to nose, joined into a shell, with
 * glass, dark trim and lights laid over it. section works out levels and widths at one z, halfRing
 * turns them into the points of the positive-x half, and stations picks the z values. build
 * mirrors the halves into rings, derives glass from the shell's cells, and places panels and boxes
 * by asking topY, sideX, frontZ and rearZ where the surface lies. Those queries recompute sections
 * from the same formulas, so a change of shape moves the added parts too.
 */
#include "content/cars/BodyLoft.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/cars/WheelMeshes.h"
#include "content/levels/Geometry.h"

namespace content {

using sky::Mesh;

namespace {

// Stands for "no surface here": farthestCrossing and endZ return it, and gridPanel then leaves out
// the whole panel.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = 3.14159265f;
constexpr float kArchGap = 0.05f;   // m between tyre and arch
// Four low points, the shoulder, five greenhouse points and three roof points. halfRing must push
// exactly this many in this order, because the ring and the glass cells address them by index;
// cell j joins points j and j + 1.
constexpr int kHalf = 13;           // points of a half section
// The bottom and top centre points belong to both halves, so a ring has 2 * 12 = 24 points.
constexpr int kRing = 2 * (kHalf - 1);
// Half-section indices: 0 bottom centre, 4 the shoulder, 5 the greenhouse
// base, 6..8 the side glass, 9 the roof edge, 12 the top centre.
constexpr int kSideGlass0 = 6, kSideGlass1 = 7, kRoofCell0 = 9, kRoofCell1 = 11;

const Color kTrim{0.07f, 0.07f, 0.08f, 1};
const Color kHead{1, 0.96f, 0.86f, 1};
const Color kTail{1, 0.1f, 0.07f, 1};
const Color kAmber{1, 0.55f, 0.08f, 1};

// e0 may be the larger edge, and the step then falls as x grows: smooth(5, 2.5, x) is 0 from 5
// upwards and 1 from 2.5 downwards. The edges must differ, since their difference is the divisor.
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// A negative base counts as 0, because pow of a negative number with a fractional exponent is NaN.
// Rounding alone can cause one: the float cosine of 90 degrees is about -4e-8.
float spow(float x, float p) { return std::pow(std::max(x, 0.0f), p); }

// A grid of points, each placed by `at` (NaN drops the panel), as
// triangles whose fronts face `out`.
template <class At>
void gridPanel(Mesh& m, int nu, int nv, Vec3 out, Color c, At at) {
  // The points are gathered first and the mesh is touched only when they are complete, so a NaN
  // leaves no half-built panel behind.
  std::vector<Vec3> p;
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      const Vec3 v = at(static_cast<float>(i) / nu, static_cast<float>(j) / nv);
      if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) return;
      p.push_back(v);
    }
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      m.vertices.push_back(p[static_cast<std::size_t>(j * (nu + 1) + i)]);
      m.uvs.push_back({static_cast<float>(i) / nu, static_cast<float>(j) / nv});
      m.colors.push_back(c);
      // Keeps the normals as many as the vertices. build recalculates them for trim and lights,
      // while the windscreen of an open car, in the glass mesh, keeps this one.
      m.normals.push_back(out);
    }
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      std::uint32_t a = base + static_cast<std::uint32_t>(j * (nu + 1) + i), b = a + 1,
                    d = a + static_cast<std::uint32_t>(nu + 1), e = d + 1;
      // The first triangle is tested against `out`; swapping b and d reverses both triangles of
      // the cell, from a-b-e and a-e-d to a-d-e and a-e-b.
      const Vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[e] - m.vertices[a]);
      if (glm::dot(n, out) < 0) std::swap(b, d);
      m.indices.insert(m.indices.end(), {a, b, e, a, e, d});
    }
}

// Appends a primitive with its tint to a mesh that keeps per-vertex colours.
void addPart(Mesh& m, const Mesh& part, const Mat4& at, Color c) {
  Mesh tinted = part;
  tinted.colors.assign(tinted.vertices.size(), c);
  // Pads the colours to one per vertex before the append, so that the part's tint falls on the
  // part's own vertices.
  m.colors.resize(m.vertices.size(), Color{1, 1, 1, 1});
  m.append(tinted, at);
}

// The box is pitched about its own X axis first, then yawed, then moved to p. A positive pitch
// tips its top towards +Z, the nose, and a negative one towards the tail.
Mat4 boxAt(Vec3 p, float yawDeg = 0, float pitchDeg = 0) {
  Mat4 m = glm::translate(Mat4(1), p);
  m = glm::rotate(m, glm::radians(yawDeg), Vec3(0, 1, 0));
  return glm::rotate(m, glm::radians(pitchDeg), Vec3(1, 0, 0));
}

// Moves the contents out of `m`, so the caller must have finished with that mesh.
std::shared_ptr<Mesh> finishMesh(Mesh& m, const char* name) {
  m.name = name;
  m.recalculateBounds();
  return std::make_shared<Mesh>(std::move(m));
}

}  // namespace

BodyLoft::BodyLoft(const CarModel& model, const CarBody& body, const WheelLayout& wheels)
    : body_(body), wheels_(wheels), length_(model.length), width_(model.width), height_(model.height) {}

// Height of the roof line at z. The position becomes a share t of the length, 0 at the tail and 1
// at the nose, and the first run whose end reaches t is used, so the body's shares must ascend
// from deckEnd to cowl.
float BodyLoft::topLine(float z) const {
  const float t = std::clamp(z / length_ + 0.5f, 0.0f, 1.0f);
  const CarBody& b = body_;
  const float pts[6][2] = {{0, b.tailTop},   {b.deckEnd, b.deckTop}, {b.roofRear, b.roofTop},
                           {b.roofFront, b.roofTop}, {b.cowl, b.cowlTop}, {1, b.noseTop}};
  for (int i = 0; i < 5; ++i)
    if (t <= pts[i + 1][0] || i == 4) {
      // Keeps the division sound when two neighbouring points share the same position.
      const float span = std::max(pts[i + 1][0] - pts[i][0], 1e-4f);
      const float s = std::clamp((t - pts[i][0]) / span, 0.0f, 1.0f);
      // Cosine steps: each run meets the next level, so the windscreen
      // rolls into the roof and the roof into the rear window.
      const float k = 0.5f - 0.5f * std::cos(s * kPi);
      return heightAt(lerp(pts[i][1], pts[i + 1][1], k));
    }
  return heightAt(b.noseTop);
}

// Measures of the cross-section at z before any points exist. The steps build on each other: the
// belt is raised over the wheels first, then bottom, arch cut and top are held apart from it, then
// the widths follow from the greenhouse height, and last the end rounding sets its scales fx and
// fy.
BodyLoft::Section BodyLoft::section(float z) const {
  const CarBody& b = body_;
  const float t = std::clamp(z / length_ + 0.5f, 0.0f, 1.0f);
  Section s{};
  s.z = z;
  s.hw = width_ * 0.5f;
  // The rise counts in full at the tail and fades to nothing at the nose.
  const float beltLine = heightAt(b.belt) + b.beltRise * (1 - t);
  s.belt = beltLine;
  s.bottom = wheels_.groundY + b.bottom;
  // Far below any body, so that away from the wheels the cut has no effect in the max of halfRing
  // and bottomAt.
  s.cut = -1e9f;
  const float R = wheels_.radius + kArchGap;
  const float wheelY = wheels_.groundY + wheels_.radius;
  for (float zw : {wheels_.zFront, wheels_.zRear}) {
    const float d = std::abs(z - zw);
    // Haunches: the shoulder swells over a wheel that reaches above it.
    const float rise = std::max(0.0f, wheelY + R + 0.03f - beltLine);
    // The swell starts 0.35 m outside the arch radius and is complete at 0.8 of it. With R = 0.4
    // that is from 0.75 m down to 0.32 m from the wheel centre. The max lets the stronger wheel
    // win where both reach.
    s.belt = std::max(s.belt, beltLine + rise * smooth(R + 0.35f, R * 0.8f, d));
    // Height of the arch circle at this distance: wheelY + R above the wheel's centre, down to
    // wheelY at d = R.
    if (d < R) s.cut = std::max(s.cut, wheelY + std::sqrt(R * R - d * d));
  }
  // Bottom and cut stay at least 4 cm under the belt, so the flank never folds over the shoulder.
  // Where a haunch was raised to clear the wheel by 3 cm, this lowers the crown of the arch by 1
  // cm.
  s.bottom = std::min(s.bottom, s.belt - 0.04f);
  s.cut = std::min(s.cut, s.belt - 0.04f);
  s.top = std::max(topLine(z), s.belt + 0.025f);
  // 0 where the top is at most 6 cm above the belt, as on a bonnet, and 1 from 24 cm, a full
  // cabin. In between, the sides lean in gradually, so the bonnet runs into the cabin without a
  // step.
  const float cabin = smooth(0.06f, 0.24f, s.top - s.belt);
  s.aU = s.hw * lerp(0.985f, 0.95f, cabin);
  s.aR = s.hw * lerp(0.955f, b.tumble, cabin);
  s.fx = s.fy = 1;
  s.cy = (s.bottom + s.belt) * 0.5f;
  // Shrinks the section towards an end; u runs from 0 where the rounding starts to 1 at the tip,
  // where both scales reach 0 and the ring closes to a point. Height uses a larger exponent and so
  // holds longer than width: with square = 2.5 and u = 0.5, fx is about 0.925 and fy about 0.984.
  auto close = [&](float u, float square) {
    u = std::clamp(u, 0.0f, 1.0f);
    // Round ends close towards a point low on the bumper (a sloping nose),
    // square ones towards its middle (an upright face).
    s.cy = lerp(s.bottom, s.belt, 0.5f - 0.25f * smooth(5.0f, 2.5f, square));
    s.fx = spow(1 - spow(u, square), 1 / square);
    const float sy = square + 1.5f;
    s.fy = spow(1 - spow(u, sy), 1 / sy);
  };
  // The nose and tail roundings must not overlap, since the second call would replace the scales
  // set by the first.
  if (z > noseZ() - b.noseRound) close((z - (noseZ() - b.noseRound)) / b.noseRound, b.noseSquare);
  if (z < tailZ() + b.tailRound) close(((tailZ() + b.tailRound) - z) / b.tailRound, b.tailSquare);
  return s;
}

// Points of the half with x >= 0, from the bottom centre up to the top centre. They are laid out
// at full size, and the end rounding is applied to them in one go at the end, so a shape change
// belongs before that last loop.
std::vector<Vec2> BodyLoft::halfRing(float z) const {
  const Section s = section(z);
  std::vector<Vec2> p;
  p.reserve(kHalf);
  // Exponent of a superellipse: a sideSquare of 2 gives 1, a plain ellipse, and larger values push
  // the curve out towards a box.
  const float lowB = s.belt - s.bottom, e = 2 / body_.sideSquare;
  for (float deg : {-90.0f, -70.0f, -45.0f, -20.0f}) {
    const float a = glm::radians(deg);
    // Over a wheel the flank keeps its shape down to the arch, and what
    // lies below is folded up onto the arch: neighbouring sections then
    // share their flank, and its shading runs on without a seam.
    p.push_back({s.hw * spow(std::abs(std::cos(a)), e), std::max(s.cut, s.belt - lowB * spow(std::abs(std::sin(a)), e))});
  }
  // Needed because the cosine is not exactly 0: with an exponent of 0.5, 4e-8 would still leave
  // 0.0002 of the half width and split the two sides.
  p.front().x = 0;  // on the centre line exactly, as the top is
  p.push_back({s.hw, s.belt});
  // The greenhouse side: a bowed line from the shoulder to the roof edge.
  const float bU = s.top - s.belt, edgeY = s.belt + 0.86f * bU;
  for (float share : {0.0f, 0.07f, 0.5f, 0.93f, 1.0f}) {
    // The bow is widest at mid-height, 2.5% of the half width, and fades out with the cabin, so a
    // bonnet's low sides stay straight.
    const float bow = s.hw * 0.025f * std::sin(share * kPi) * smooth(0.06f, 0.24f, bU);
    p.push_back({lerp(s.aU, s.aR, share) + bow, s.belt + 0.86f * bU * share});
  }
  const float er = 2 / body_.roofSquare;
  for (float deg : {35.0f, 65.0f, 90.0f}) {
    const float a = glm::radians(deg);
    p.push_back({s.aR * spow(std::cos(a), er), edgeY + 0.14f * bU * spow(std::sin(a), er)});
  }
  p.back().x = 0;
  for (Vec2& q : p) {
    // Width shrinks towards the centre line and height towards cy, the level at which the end
    // closes.
    q.x *= s.fx;
    q.y = s.cy + (q.y - s.cy) * s.fy;
  }
  return p;
}

// The z values at which the shell gets a ring, in ascending order. An even spacing of a twentieth
// of the length is the base; the rest are added where the shape changes quickly or where a glass
// edge has to fall exactly on a ring.
std::vector<float> BodyLoft::stations() const {
  const CarBody& b = body_;
  std::vector<float> z;
  for (int i = 0; i <= 20; ++i) z.push_back(tailZ() + length_ * static_cast<float>(i) / 20);
  // Shares of the end rounding, packed towards the tip, where the curve turns fastest. The last
  // one, 1, puts a ring on the very end.
  for (float u : {0.25f, 0.5f, 0.7f, 0.84f, 0.93f, 0.975f, 1.0f}) {
    z.push_back(noseZ() - b.noseRound * (1 - u));
    z.push_back(tailZ() + b.tailRound * (1 - u));
  }
  const float R = wheels_.radius + kArchGap;
  for (float zw : {wheels_.zFront, wheels_.zRear}) {
    for (float e : {-1.0f, 1.0f}) {
      // One ring just outside and one just inside the arch radius, so the cut begins within a few
      // millimetres instead of slanting across a whole cell.
      z.push_back(zw + e * R * 1.002f);
      z.push_back(zw + e * R * 0.998f);
    }
    // Equal angles around the arch give evenly spaced points on its circle; equal steps in z would
    // be coarse at its steep ends.
    for (float deg : {30.0f, 60.0f, 90.0f, 120.0f, 150.0f}) z.push_back(zw + R * std::cos(glm::radians(deg)));
  }
  for (int i = 0; i <= 4; ++i) z.push_back(zAt(lerp(b.cowl, b.roofFront, static_cast<float>(i) / 4)));
  for (int i = 0; i <= 3; ++i) z.push_back(zAt(lerp(b.deckEnd, b.roofRear, static_cast<float>(i) / 3)));
  if (b.bPillar) {
    const float tb = lerp(b.roofRear, b.roofFront, 0.5f);
    // The offsets match the pillar test in glassCell: cells between these two rings have their
    // middle within 0.012 of tb and get no glass. On a 4.5 m car the pillar is then about 11 cm
    // wide.
    z.push_back(zAt(tb - 0.012f));
    z.push_back(zAt(tb + 0.012f));
  }
  // Additions near the wheels can fall beyond the body's ends, so they are pulled back first.
  // Sorting must come before unique, which compares neighbours only; dropping values closer than
  // 0.1 mm avoids cells with almost no length.
  for (float& v : z) v = std::clamp(v, tailZ(), noseZ());
  std::sort(z.begin(), z.end());
  z.erase(std::unique(z.begin(), z.end(), [](float a, float c) { return std::abs(a - c) < 1e-4f; }), z.end());
  return z;
}

// Lower edge of the flank: the arch where one cuts in, else the underside. Like beltAt, it gives
// the level before the end rounding, which halfRing applies later.
float BodyLoft::bottomAt(float z) const {
  const Section s = section(z);
  return std::max(s.bottom, s.cut);
}
float BodyLoft::beltAt(float z) const { return section(z).belt; }

namespace {
// Where a half section crosses the line on which coordinate `axis` (0 x,
// 1 y) equals v: the largest value of the other coordinate, NaN if none.
float farthestCrossing(const std::vector<Vec2>& p, int axis, float v) {
  const int other = 1 - axis;
  float best = kNaN;
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    const Vec2 a = p[k], c = p[k + 1];
    // Both ends of the segment count as hits, so a value that falls exactly on a point is not
    // missed.
    if (v < std::min(a[axis], c[axis]) || v > std::max(a[axis], c[axis])) continue;
    const float span = c[axis] - a[axis];
    // A segment lying along the line has no single crossing; its larger end is taken, which also
    // avoids dividing by nearly 0.
    const float w = std::abs(span) < 1e-6f ? std::max(a[other], c[other]) : lerp(a[other], c[other], (v - a[axis]) / span);
    if (std::isnan(best) || w > best) best = w;
  }
  return best;
}
}  // namespace

// Asks for the highest y at this x, so the roof or bonnet is found and not the underside. An x
// outside the section gives NaN. The section is symmetric, hence the abs.
float BodyLoft::topY(float x, float z) const { return farthestCrossing(halfRing(z), 0, std::abs(x)); }
// The largest x at this height, always positive; callers apply the sign of the side they work on.
float BodyLoft::sideX(float y, float z) const { return farthestCrossing(halfRing(z), 1, y); }

// Finds the end surface by walking inwards from the tip until the point (x, y) lies inside the
// section, then narrowing down the last step. Each probe builds a fresh half section, so this is
// far dearer than topY or sideX.
float BodyLoft::endZ(float x, float y, bool front) const {
  // A point exactly on the centre line would sit on the closing edge of the outline, so it is
  // moved 0.1 mm off it.
  const float ax = std::max(std::abs(x), 1e-4f);
  auto inside = [&](float z) {
    const std::vector<Vec2> p = halfRing(z);
    bool in = false;
    // The half section closed along the centre line.
    for (std::size_t k = 0; k < p.size(); ++k) {
      const Vec2 a = p[k], c = p[(k + 1) % p.size()];
      // Even-odd rule: each edge crossed to the right of the point flips the answer. The first
      // comparison rejects level edges, so c.y - a.y is not 0 in the division.
      if ((a.y > y) != (c.y > y) && ax < a.x + (y - a.y) / (c.y - a.y) * (c.x - a.x)) in = !in;
    }
    return in;
  };
  const float dir = front ? -1.0f : 1.0f;
  float z = front ? noseZ() : tailZ();
  // Past 45% of the length the point is taken to miss this end of the body.
  const float limit = length_ * 0.45f;
  float outside = z;
  while (!inside(z)) {
    outside = z;
    z += dir * 0.02f;
    if (std::abs(z - (front ? noseZ() : tailZ())) > limit) return kNaN;
  }
  // z stays inside and `outside` stays outside while the gap halves. After 14 rounds the 2 cm step
  // is down to about a thousandth of a millimetre.
  for (int i = 0; i < 14; ++i) {
    const float mid = (z + outside) * 0.5f;
    (inside(mid) ? z : outside) = mid;
  }
  return z;
}

float BodyLoft::frontZ(float x, float y) const { return endZ(x, y, true); }
float BodyLoft::rearZ(float x, float y) const { return endZ(x, y, false); }

// Order matters here: the shell's winding and normals must be final before the glass copies them,
// and the meshes are handed over only at the end, because finishMesh empties them.
BodyLoft::Meshes BodyLoft::build() const {
  const CarBody& b = body_;
  const std::vector<float> zs = stations();
  const int n = static_cast<int>(zs.size());

  // The shell: one ring of kRing points per station.
  Mesh shell;
  std::vector<std::vector<Vec2>> halves;
  for (float z : zs) {
    halves.push_back(halfRing(z));
    const std::vector<Vec2>& h = halves.back();
    float arc = 0;
    Vec2 last = Vec2(-h[1].x, h[1].y);
    for (int k = 0; k < kRing; ++k) {
      // k = 0..12 climbs the positive side; k = 13..23 comes back down the other with mirrored
      // points 11..1, so neither centre point is doubled.
      const Vec2 q = k < kHalf ? h[static_cast<std::size_t>(k)] : Vec2(-h[static_cast<std::size_t>(kRing - k)].x, h[static_cast<std::size_t>(kRing - k)].y);
      arc += k == 0 ? 0 : glm::length(q - last);
      last = q;
      shell.vertices.push_back({q.x, q.y, z});
      // Metre-scaled coordinates, so camo keeps its scale on every body.
      shell.uvs.push_back({z / 2.2f + 0.5f, arc / 2.2f});
      shell.colors.push_back({1, 1, 1, 1});
    }
  }
  // Vertex index of ring point k at station i. k wraps around, so point 24 is point 0 again, which
  // both the last cell of a ring and the mirrored glass rely on.
  auto at = [&](int i, int k) { return static_cast<std::uint32_t>(i * kRing + ((k % kRing) + kRing) % kRing); };
  for (int i = 0; i + 1 < n; ++i)
    for (int k = 0; k < kRing; ++k)
      shell.indices.insert(shell.indices.end(), {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k), at(i + 1, k + 1), at(i, k + 1)});
  // Outward fronts: a closed shell with a positive volume.
  double volume = 0;
  for (std::size_t t = 0; t + 2 < shell.indices.size(); t += 3)
    volume += glm::dot(shell.vertices[shell.indices[t]],
                       glm::cross(shell.vertices[shell.indices[t + 1]], shell.vertices[shell.indices[t + 2]]));
  if (volume < 0)
    for (std::size_t t = 0; t + 2 < shell.indices.size(); t += 3) std::swap(shell.indices[t + 1], shell.indices[t + 2]);
  shell.recalculateNormals();
  const float cockpitRear = zAt(b.deckEnd) + 0.05f, cockpitFront = zAt(b.cowl) - 0.02f;
  for (std::size_t v = 0; v < shell.vertices.size(); ++v) {
    const Vec3 p = shell.vertices[v], nn = shell.normals[v];
    // On an open car the upward-facing vertices between deck and cowl, within 82% of the half
    // width, are darkened to read as a cockpit. The geometry stays closed.
    if ((b.extras & kOpenTop) && p.z > cockpitRear && p.z < cockpitFront && std::abs(p.x) < width_ * 0.41f && nn.y > 0.55f)
      shell.colors[v] = kTrim;
  }

  // Glass: cells of the same grid, lifted off the shell.
  Mesh glass;
  const float tb = lerp(b.roofRear, b.roofFront, 0.5f);
  // Decides whether cell j of a half section is glass, from the middle of the cell along the car.
  // Roof cells are glazed only in front of and behind the roof, as windscreen and rear window;
  // side cells are glazed along the roof except at the pillar, and beyond it only where the
  // greenhouse is taller than 16 cm.
  auto glassCell = [&](float tc, float greenhouse, int j) {
    if (b.extras & kOpenTop) return false;
    const bool screen = tc > b.roofFront && tc < b.cowl, roof = tc >= b.roofRear && tc <= b.roofFront,
               rear = tc > b.deckEnd && tc < b.roofRear;
    if (j >= kRoofCell0 && j <= kRoofCell1) return (screen || rear) && greenhouse > 0.05f;
    if (j == kSideGlass0 || j == kSideGlass1) {
      if (roof) return !(b.bPillar && std::abs(tc - tb) < 0.012f);
      if (screen) return greenhouse > 0.16f;
      if (rear) return b.rearQuarter && greenhouse > 0.16f;
    }
    return false;
  };
  for (int i = 0; i + 1 < n; ++i) {
    const float zc = (zs[static_cast<std::size_t>(i)] + zs[static_cast<std::size_t>(i + 1)]) * 0.5f;
    const Section s = section(zc);
    const float tc = zc / length_ + 0.5f;
    for (int j = 0; j + 1 < kHalf; ++j) {
      if (!glassCell(tc, s.top - s.belt, j)) continue;
      for (int side : {1, -1}) {
        // The same cell on the mirrored side: j = 6 uses ring points 18 and 17, which are the
        // mirrored half points 6 and 7.
        const int k0 = side > 0 ? j : kRing - j, k1 = side > 0 ? j + 1 : kRing - j - 1;
        const std::uint32_t q[4] = {at(i, k0), at(i + 1, k0), at(i + 1, k1), at(i, k1)};
        const auto base = static_cast<std::uint32_t>(glass.vertices.size());
        for (std::uint32_t idx : q) {
          // Each cell gets four vertices of its own, 7 mm off the body, but takes the shell's
          // normals, so the shading still runs smoothly from cell to cell.
          glass.vertices.push_back(shell.vertices[idx] + shell.normals[idx] * 0.007f);
          glass.normals.push_back(shell.normals[idx]);
          glass.uvs.push_back({shell.vertices[idx].z / 1.6f, (shell.vertices[idx].y - s.belt) / 0.5f});
          glass.colors.push_back({1, 1, 1, 1});
        }
        glass.indices.insert(glass.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        const Vec3 fn = glm::cross(glass.vertices[base + 1] - glass.vertices[base], glass.vertices[base + 2] - glass.vertices[base]);
        // If the cell faces against the shell's normals, the last two indices of both triangles
        // are exchanged.
        if (glm::dot(fn, shell.normals[q[0]] + shell.normals[q[2]]) < 0) {
          const std::size_t e = glass.indices.size();
          std::swap(glass.indices[e - 5], glass.indices[e - 4]);
          std::swap(glass.indices[e - 2], glass.indices[e - 1]);
        }
      }
    }
  }

  // Lights and the dark parts, laid onto the shell.
  Mesh lights, trim;
  const float hw = halfWidth();
  // A panel on an end keeps to the end: its outer edge moves in until the
  // surface there lies within the end's rounding, so it does not run back
  // along the flank of a rounded nose, and until the end's surface is there
  // at the panel's top and bottom too (a panel with a corner off the body
  // is not drawn at all: the estate's tall tail lamps were lost that way).
  auto fitEnd = [&](float& x0, float& x1, float y0, float y1, bool isFront) {
    // A reference, so the loop moves the caller's x0 or x1, whichever lies farther from the centre
    // line.
    float& outer = std::abs(x0) > std::abs(x1) ? x0 : x1;
    const float inner = &outer == &x0 ? x1 : x0;
    const float reach = 0.7f * (isFront ? b.noseRound : b.tailRound) + 0.03f;
    auto endZ = [&](float y) { return isFront ? frontZ(outer, y) : rearZ(outer, y); };
    // Each round closes 8% of the remaining gap to the inner edge. After 20 rounds 0.92^20, about
    // 19% of the width, is left, so the panel never shrinks to nothing.
    for (int i = 0; i < 20; ++i) {
      const float z = endZ((y0 + y1) * 0.5f);
      if (!std::isnan(z) && std::abs(z - (isFront ? noseZ() : tailZ())) <= reach && !std::isnan(endZ(y0)) &&
          !std::isnan(endZ(y1)))
        break;
      outer = lerp(outer, inner, 0.08f);
    }
  };
  auto front = [&](Mesh& m, float x0, float x1, float y0, float y1, Color c, float lift, int nu = 4, int nv = 2) {
    // Only panels on one side of the centre line are fitted; one that spans it, such as the
    // grille, keeps its width.
    if (x0 * x1 >= 0) fitEnd(x0, x1, y0, y1, true);
    gridPanel(m, nu, nv, {0, 0, 1}, c, [&](float u, float v) {
      const float x = lerp(x0, x1, u), y = lerp(y0, y1, v);
      return Vec3(x, y, frontZ(x, y) + lift);
    });
  };
  auto rearP = [&](Mesh& m, float x0, float x1, float y0, float y1, Color c, float lift, int nu = 4, int nv = 2) {
    if (x0 * x1 >= 0) fitEnd(x0, x1, y0, y1, false);
    gridPanel(m, nu, nv, {0, 0, -1}, c, [&](float u, float v) {
      const float x = lerp(x0, x1, u), y = lerp(y0, y1, v);
      return Vec3(x, y, rearZ(x, y) - lift);
    });
  };
  auto top = [&](Mesh& m, float x0, float x1, float z0, float z1, Color c, float lift, int nu = 4, int nv = 4) {
    gridPanel(m, nu, nv, {0, 1, 0}, c, [&](float u, float v) {
      const float x = lerp(x0, x1, u), z = lerp(z0, z1, v);
      return Vec3(x, topY(x, z) + lift, z);
    });
  };
  auto sides = [&](Mesh& m, float z0, float z1, float y0, float y1, Color c, float lift, int nu = 6, int nv = 2) {
    for (float sgn : {1.0f, -1.0f})
      gridPanel(m, nu, nv, {sgn, 0, 0}, c, [&](float u, float v) {
        const float z = lerp(z0, z1, u), y = lerp(y0, y1, v);
        return Vec3(sgn * (sideX(y, z) + lift), y, z);
      });
  };
  // Takes x as shares of the half width. The mirrored call swaps and negates the two edges, so x0
  // stays the smaller one.
  auto pair = [&](auto&& face, Mesh& m, float x0, float x1, float y0, float y1, Color c, float lift) {
    face(m, x0 * hw, x1 * hw, y0, y1, c, lift);
    face(m, -x1 * hw, -x0 * hw, y0, y1, c, lift);
  };
  const float headY = heightAt(b.headY), tailY = heightAt(b.tailY);
  pair(front, lights, b.headX0, b.headX1, headY - b.headH * 0.5f, headY + b.headH * 0.5f, kHead, 0.006f);
  pair(front, lights, b.headX1 + 0.01f, std::min(b.headX1 + 0.07f, 0.98f), headY - b.headH * 0.3f, headY + b.headH * 0.3f, kAmber, 0.005f);
  // The light bar is one panel across the centre, with 8 columns to follow the curve of the tail;
  // separate lamps are made as a mirrored pair.
  if (b.extras & kLightBar) rearP(lights, -b.tailX1 * hw, b.tailX1 * hw, tailY - b.tailH * 0.5f, tailY + b.tailH * 0.5f, kTail, 0.006f, 8, 2);
  else pair(rearP, lights, b.tailX0, b.tailX1, tailY - b.tailH * 0.5f, tailY + b.tailH * 0.5f, kTail, 0.006f);

  front(trim, -b.grilleW * hw, b.grilleW * hw, heightAt(b.grilleY0), heightAt(b.grilleY1), kTrim, 0.004f, 6, 3);
  const float noseBottom = bottomAt(zAt(0.93f)), tailBottom = bottomAt(zAt(0.05f));
  front(trim, -0.72f * hw, 0.72f * hw, noseBottom + 0.03f, noseBottom + 0.1f, kTrim, 0.003f, 6, 1);
  rearP(trim, -0.74f * hw, 0.74f * hw, tailBottom + 0.02f, tailBottom + 0.1f, kTrim, 0.003f, 6, 1);
  const float R = wheels_.radius + kArchGap, wheelY = wheels_.groundY + wheels_.radius;
  const float sill = wheels_.groundY + b.bottom;
  // Starts and ends 2 cm clear of the arches, where the flank is cut away.
  sides(trim, wheels_.zRear + R + 0.02f, wheels_.zFront - R - 0.02f, sill + 0.005f, sill + 0.075f, kTrim, 0.003f);
  // Arch liners: the inside of each arch is dark, and nothing shows through.
  for (float zw : {wheels_.zFront, wheels_.zRear})
    for (float sgn : {1.0f, -1.0f}) {
      const float x = sgn * (wheels_.x - wheels_.width * 0.5f - 0.03f);
      // The row at v = 0 collapses to the wheel centre, so the grid forms a half disc of radius R.
      gridPanel(trim, 8, 1, {sgn, 0, 0}, kTrim, [&](float u, float v) {
        const float a = u * kPi;
        return Vec3(x, wheelY + std::sin(a) * R * v, zw + std::cos(a) * R * v);
      });
    }
  // Door shut lines and handles: a front door from the windscreen's foot to
  // the pillar (or the roof's rear on two-door bodies), a rear door behind it.
  {
    // Ordered from front to rear, because each pair of neighbours is taken below as the two edges
    // of one door.
    std::vector<float> seams = {zAt(b.cowl) - 0.06f, zAt(b.bPillar ? tb : b.roofRear + 0.03f)};
    if (b.bPillar) seams.push_back(zAt(b.roofRear + 0.01f));
    for (std::size_t i = 0; i < seams.size(); ++i) {
      const float z = seams[i];
      // A line that runs over a wheel starts above the arch, and one left shorter than 15 cm is
      // not drawn.
      const float y0 = std::max(sill + 0.1f, bottomAt(z) + 0.04f), y1 = beltAt(z) - 0.015f;
      if (y1 - y0 > 0.15f) sides(trim, z - 0.006f, z + 0.006f, y0, y1, kTrim, 0.002f, 1, 3);
      if (i + 1 < seams.size()) {
        // The handle sits 14 cm ahead of the door's rear edge and 7 cm below the belt there.
        const float zh = seams[i + 1] + 0.14f, yh = beltAt(zh) - 0.07f;
        sides(trim, zh - 0.07f, zh + 0.07f, yh - 0.012f, yh + 0.012f, kTrim, 0.006f, 1, 1);
      }
    }
  }
  // Mirrors at the foot of the windscreen.
  {
    const float zm = zAt(b.cowl) - 0.1f;
    const Section s = section(zm);
    for (float sgn : {1.0f, -1.0f}) {
      addPart(trim, *Mesh::box({0.07f, 0.1f, 0.16f}), boxAt({sgn * (s.aU + 0.07f), s.belt + 0.1f, zm}), kTrim);
      addPart(trim, *Mesh::box({0.08f, 0.03f, 0.05f}), boxAt({sgn * (s.aU + 0.02f), s.belt + 0.06f, zm}), kTrim);
    }
  }
  const float roofMid = zAt(lerp(b.roofRear, b.roofFront, 0.5f)), roofLen = (b.roofFront - b.roofRear) * length_;
  if (b.extras & kBed) {
    const float z0 = tailZ() + 0.1f, z1 = zAt(b.deckEnd) - 0.04f;
    const float aBed = section((z0 + z1) * 0.5f).aU * 0.86f;
    top(trim, -aBed, aBed, z0, z1, {0.12f, 0.12f, 0.12f, 1}, 0.004f, 4, 4);
  }
  if (b.extras & kRoofRack) {
    const Section s = section(roofMid);
    const float y = topY(s.aR * 0.75f, roofMid) + 0.05f;
    for (float sgn : {1.0f, -1.0f}) addPart(trim, *Mesh::box({0.05f, 0.05f, roofLen * 0.9f}), boxAt({sgn * s.aR * 0.75f, y, roofMid}), kTrim);
    // The bars are 1.6 aR long and the rails stand at 0.75 aR on either side, so the bars reach
    // slightly past them.
    for (float f : {-0.35f, 0.0f, 0.35f}) addPart(trim, *Mesh::box({s.aR * 1.6f, 0.03f, 0.05f}), boxAt({0, y + 0.03f, roofMid + f * roofLen}), kTrim);
  }
  if (b.extras & kBullBar) {
    const float y0 = heightAt(b.grilleY0) - 0.05f, y1 = heightAt(b.grilleY1);
    const float zf = frontZ(0, (y0 + y1) * 0.5f) + 0.09f;

    // No surface at the middle of the grille means nothing to mount the bar on, so it is left out.
    if (!std::isnan(zf)) {
      for (float sgn : {1.0f, -1.0f})
        addPart(trim, *Mesh::box({0.06f, y1 - y0, 0.06f}), boxAt({sgn * 0.36f * hw, (y0 + y1) * 0.5f, zf}), kTrim);
      addPart(trim, *Mesh::box({0.9f * hw, 0.06f, 0.06f}), boxAt({0, y1, zf}), kTrim);
      addPart(trim, *Mesh::box({1.3f * hw, 0.07f, 0.07f}), boxAt({0, y0, zf}), kTrim);
    }
  }
  if (b.extras & kHoodScoop) {
    const float zsc = zAt(lerp(b.cowl, 1.0f, 0.4f));
    const float y = topY(0, zsc);
    addPart(trim, *Mesh::box({0.5f, 0.12f, 0.42f}), boxAt({0, y + 0.04f, zsc}), kTrim);
  }
  if (b.extras & kFlares)
    for (float zw : {wheels_.zFront, wheels_.zRear})
      for (float sgn : {1.0f, -1.0f})
        gridPanel(trim, 10, 1, {sgn, 0, 0}, kTrim, [&](float u, float v) {
          const float a = u * kPi, r = R + 0.09f * v;
          const float y = wheelY + std::sin(a) * r, z = zw + std::cos(a) * r;
          // The height is held just under the belt so that the lookup finds the flank and not the
          // greenhouse above it. Where the section has no flank at that height, the half width is
          // used and the panel is still drawn.
          const float x = sideX(std::min(y, beltAt(z) - 0.01f), z);
          return Vec3(sgn * ((std::isnan(x) ? hw : x) + 0.015f + 0.02f * v), y, z);
        });
  if (b.extras & kSideIntakes) {
    const float z1 = wheels_.zRear + R + 0.55f, z0 = wheels_.zRear + R + 0.12f;
    const float yb = bottomAt(z0) + 0.12f;
    sides(trim, z0, z1, yb, std::min(yb + 0.2f, beltAt(z0) - 0.05f), kTrim, 0.003f, 4, 2);
  }
  if (b.extras & kSpareWheel) {
    const float y = heightAt(0.5f), z = rearZ(0, y);
    if (!std::isnan(z))
      addPart(trim, *tyreMesh(wheels_.radius * 0.9f, wheels_.width * 0.9f, 0.62f),
              glm::translate(Mat4(1), {0, y, z - wheels_.width * 0.45f}) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0)),
              kTrim);
  }
  if (b.extras & kLouvres) {
    const float z0 = zAt(b.deckEnd), z1 = zAt(b.roofRear);
    const float a = section((z0 + z1) * 0.5f).aR;
    for (int i = 1; i <= 5; ++i) {
      const float z = lerp(z0, z1, static_cast<float>(i) / 6);
      const float y0 = topY(0, z - 0.02f), y1 = topY(0, z + 0.02f);
      // Slope of the rear window over 4 cm around the slat. boxAt gets it negated, since a
      // positive pitch would lower the slat's front edge.
      const float pitch = glm::degrees(std::atan2(y1 - y0, 0.04f));
      addPart(trim, *Mesh::box({a * 1.5f, 0.018f, 0.06f}), boxAt({0, topY(0, z) + 0.025f, z}, 0, -pitch), kTrim);
    }
  }
  if (b.extras & kOpenTop) {
    // A framed windscreen leaning back from the cowl, seats and roll hoops.
    const float zc = zAt(b.cowl) - 0.04f;
    const Section s = section(zc);
    const float lean = 0.22f, h = 0.34f;
    gridPanel(glass, 6, 1, {0, 0.6f, 0.8f}, {1, 1, 1, 1}, [&](float u, float v) {
      const float x = lerp(-s.aU * 0.92f, s.aU * 0.92f, u);
      // A parabola: 6 cm forward in the middle (u = 0.5) and 0 at both edges.
      const float bow = 0.06f * (1 - (2 * u - 1) * (2 * u - 1));
      return Vec3(x, s.belt + 0.02f + h * v, zc - lean * v + bow - 0.06f);
    });
    addPart(trim, *Mesh::box({s.aU * 1.9f, 0.035f, 0.04f}), boxAt({0, s.belt + 0.03f + h, zc - lean - 0.06f + 0.0f}), kTrim);
    for (float sgn : {1.0f, -1.0f}) {
      addPart(trim, *Mesh::box({0.035f, h + 0.02f, 0.035f}),
              boxAt({sgn * s.aU * 0.93f, s.belt + 0.02f + h * 0.5f, zc - 0.06f - lean * 0.5f}, 0, -glm::degrees(std::atan2(lean, h))), kTrim);
      const float zs = zAt(b.deckEnd) + 0.3f, deck = topY(sgn * 0.4f * hw, zs);
      addPart(trim, *Mesh::box({0.46f, 0.5f, 0.1f}), boxAt({sgn * 0.4f * hw, deck + 0.2f, zs}, 0, -12), {0.15f, 0.12f, 0.1f, 1});
      const float zh = zAt(b.deckEnd) + 0.12f, dh = topY(sgn * 0.4f * hw, zh);
      addPart(trim, *Mesh::box({0.05f, 0.34f, 0.05f}), boxAt({sgn * 0.4f * hw - 0.2f, dh + 0.17f, zh}), kTrim);
      addPart(trim, *Mesh::box({0.05f, 0.34f, 0.05f}), boxAt({sgn * 0.4f * hw + 0.2f, dh + 0.17f, zh}), kTrim);
      // Joins the two posts 0.4 m apart; the extra 0.05 is their thickness.
      addPart(trim, *Mesh::box({0.45f, 0.05f, 0.05f}), boxAt({sgn * 0.4f * hw, dh + 0.34f, zh}), kTrim);
    }
  }
  // Replaces the flat panel normals, so lamps and trim are shaded by the curve they follow. The
  // glass is left out, as it would lose the normals taken from the shell.
  trim.recalculateNormals();
  lights.recalculateNormals();
  glass.recalculateBounds();

  Meshes out;
  out.body = finishMesh(shell, "Car Body");
  out.glass = finishMesh(glass, "Car Glass");
  out.trim = finishMesh(trim, "Car Trim");
  out.lights = finishMesh(lights, "Car Lights");
  return out;
}

}  // namespace content
