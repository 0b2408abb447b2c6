/*
 * Assembles a helicopter, hot-air balloons and a finish arch from simple solids. Solids that share
 * a material are collected in one MeshBuilder and drawn as one merged, shadow-casting part; only
 * parts that move or are handed back get an object of their own. The materials are created on
 * first use and shared by later calls. The balloon path runs from lathe, which spins the envelope,
 * through addBalloon, which colours it and hangs the basket, to buildBalloon, which stands the
 * result on its base.
 */
#include "content/environment/SceneryModels.h"

#include <cmath>
#include <functional>
#include <vector>

#include "content/Textures.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/WheelSpin.h"

namespace content {

using namespace sky;

namespace {

Mat4 at(Vec3 p) { return glm::translate(Mat4(1), p); }
// The scale acts first, about the shape's own centre, so p itself is not scaled.
Mat4 scaled(Vec3 p, Vec3 s) { return glm::scale(glm::translate(Mat4(1), p), s); }
Mat4 rotX(float deg) { return glm::rotate(Mat4(1), glm::radians(deg), Vec3(1, 0, 0)); }
Mat4 rotY(float deg) { return glm::rotate(Mat4(1), glm::radians(deg), Vec3(0, 1, 0)); }
Mat4 rotZ(float deg) { return glm::rotate(Mat4(1), glm::radians(deg), Vec3(0, 0, 1)); }

// Makes a new material on every call, so callers keep the result in a static.
MaterialPtr coated(const char* name, Color c, float metallic, float smooth, float coat) {
  auto m = makeMaterial(name, c);
  m->metallic = metallic;
  m->smoothness = smooth;
  m->floats["_ClearCoat"] = coat;
  return m;
}

// The geometry is modelled round the part's own origin and pos then places it, so that origin is
// the pivot when the part turns.
Object* drawPart(Engine& e, Object* parent, const char* name, MeshBuilder& mb, const MaterialPtr& m, Vec3 pos = {}) {
  Object* o = drawMerged(e, parent, name, mb, m, true);
  if (o) o->transform().setLocalPosition(pos);
  return o;
}

// A surface of revolution about +Y through `profile` (radius, height), in
// `segments` slices; slice k takes colour `gore(k)`. Smooth normals from
// the profile's slope.
Mesh lathe(const std::vector<Vec2>& profile, int segments, const std::function<Color(int)>& gore) {
  // The profile must run from bottom to top, or normals and faces point inward, and the points
  // either side of each entry must differ, or the normal has no direction.
  Mesh m;
  const int n = static_cast<int>(profile.size());
  for (int k = 0; k < segments; ++k) {
    const float a0 = 6.2831853f * static_cast<float>(k) / segments, a1 = 6.2831853f * static_cast<float>(k + 1) / segments;
    const Color c = gore(k);
    // Each slice gets its own vertices even along shared edges, so colours change sharply from
    // gore to gore. The normals match on both sides of the edge, so the shading stays smooth.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i < n; ++i) {
      const Vec2 p = profile[static_cast<std::size_t>(i)];
      // The ends have one neighbour only, so the clamped index gives them a one-sided slope.
      const Vec2 prev = profile[static_cast<std::size_t>(std::max(0, i - 1))], next = profile[static_cast<std::size_t>(std::min(n - 1, i + 1))];
      const Vec2 slope = next - prev;
      const Vec2 out = glm::normalize(Vec2(slope.y, -slope.x));  // outward in (r, y)
      // Vertices go in as pairs, row by row: row i has a0 at 2i and a1 at 2i + 1. The indices
      // below and the gore count in addBalloon depend on this layout.
      for (float a : {a0, a1}) {
        m.vertices.push_back({std::cos(a) * p.x, p.y, std::sin(a) * p.x});
        m.normals.push_back(glm::normalize(Vec3(std::cos(a) * out.x, out.y, std::sin(a) * out.x)));
        m.uvs.push_back({a, p.y});
        m.colors.push_back(c);
      }
    }
    for (int i = 0; i + 1 < n; ++i) {
      const auto r0 = base + static_cast<std::uint32_t>(i * 2), r1 = r0 + 2;
      // Faces out (counter-clockwise seen from outside).
      m.indices.insert(m.indices.end(), {r0, r1 + 1, r0 + 1, r0, r1, r1 + 1});
    }
  }
  m.recalculateBounds();
  return m;
}

}  // namespace

// The nose points along +Z and the origin sits inside the hull. `rope` is optional: with a null
// pointer no rope is made, otherwise it receives the rope's object so that the caller can handle
// it separately.
Object* buildHelicopter(Engine& e, Object* parent, const std::string& name, Object** rope) {
  static const MaterialPtr paint = coated("Helicopter Paint", {1, 1, 1, 1}, 0.3f, 0.8f, 0.9f);
  static const MaterialPtr glass = coated("Helicopter Glass", {0.12f, 0.2f, 0.3f, 1}, 0.2f, 0.95f, 1);
  static const MaterialPtr metal = coated("Helicopter Metal", {0.25f, 0.26f, 0.28f, 1}, 0.7f, 0.6f, 0.4f);
  const Color red{0.85f, 0.16f, 0.12f, 1}, white{0.95f, 0.95f, 0.95f, 1}, dark{0.2f, 0.2f, 0.22f, 1};
  Object* heli = e.createObject(name, parent);

  MeshBuilder body, canopy, parts;
  body.add(*Mesh::sphere(1, 16), scaled({0, 0, 0.2f}, {1.25f, 1.15f, 2.7f}), red);
  // Slightly wider than the hull, 1.27 against 1.25, so it shows at the sides; being shorter, it
  // sinks into the hull at nose and tail.
  body.add(*Mesh::sphere(1, 12), scaled({0, -0.05f, 0.3f}, {1.27f, 0.12f, 2.45f}), white);  // a stripe along the sides
  body.add(*Mesh::box({1.2f, 0.6f, 1.9f}), at({0, 1.15f, -0.5f}), dark);                   // engine housing
  // The tail boom, tapering back to the fin.
  body.add(*Mesh::cylinder(0.34f, 5.4f, 10), at({0, 0.5f, -3.9f}) * rotX(90) * glm::scale(Mat4(1), Vec3(1, 1, 1)), red);
  // The boom reaches from z = -1.2, inside the hull, to -6.6, so the fin stands on its end.
  body.add(*Mesh::box({0.14f, 1.7f, 1.1f}), at({0, 1.2f, -6.5f}) * rotX(-18), red);
  body.add(*Mesh::box({2.2f, 0.1f, 0.7f}), at({0, 0.55f, -6.0f}), white);
  canopy.add(*Mesh::sphere(1, 12), scaled({0, 0.35f, 1.55f}, {1.02f, 0.8f, 1.35f}));
  // Skids on struts.
  for (float s : {-1.0f, 1.0f}) {
    parts.add(*Mesh::cylinder(0.08f, 4.4f, 6), at({s * 1.05f, -1.4f, 0.2f}) * rotX(90), dark);
    for (float z : {-0.9f, 1.1f}) parts.add(*Mesh::box({0.08f, 0.7f, 0.08f}), at({s * 0.95f, -1.05f, z}) * rotZ(s * 12), dark);
  }
  drawPart(e, heli, "HeliBody", body, paint);
  drawPart(e, heli, "HeliCanopy", canopy, glass);
  drawPart(e, heli, "HeliSkids", parts, metal);

  // The rotors: separate objects so they can turn.
  MeshBuilder blades;
  blades.add(*Mesh::cylinder(0.28f, 0.35f, 10), Mat4(1), dark);
  // Each blade is 5.6 m long and centred 2.9 m out, so it runs from 0.1 m, within the hub, to 5.7
  // m. The offset applies before the turn, which spreads the four blades round the hub.
  for (int k = 0; k < 4; ++k) blades.add(*Mesh::box({5.6f, 0.05f, 0.34f}), rotY(90.0f * k) * at({2.9f, 0.1f, 0}), dark);
  Object* rotor = drawPart(e, heli, "Rotor", blades, metal, {0, 1.62f, -0.4f});
  auto* spin = rotor->addComponent<WheelSpin>();
  spin->axis = {0, 1, 0};
  spin->speed = 1440;
  MeshBuilder tail;
  tail.add(*Mesh::cylinder(0.1f, 0.2f, 8), rotZ(90), dark);
  // These boxes are centred on the hub, so two of them make four blades.
  for (int k = 0; k < 2; ++k) tail.add(*Mesh::box({0.04f, 1.5f, 0.18f}), rotX(90.0f * k) * at({0.08f, 0, 0}), white);
  Object* tailRotor = drawPart(e, heli, "TailRotor", tail, metal, {0.22f, 1.35f, -6.7f});
  auto* tailSpin = tailRotor->addComponent<WheelSpin>();
  tailSpin->axis = {1, 0, 0};
  tailSpin->speed = 2200;

  if (rope) {
    MeshBuilder line;
    // 6 m long and centred 4.5 m down, so it hangs from y = -1.5 to -7.5.
    line.add(*Mesh::cylinder(0.05f, 6, 6), Mat4(1), {0.12f, 0.1f, 0.08f, 1});
    *rope = drawPart(e, heli, "Rope", line, metal, {0, -4.5f, 0});
  }
  return heli;
}

MaterialPtr balloonMaterial() {
  static const MaterialPtr m = coated("Balloon", {1, 1, 1, 1}, 0, 0.55f, 0.3f);
  return m;
}

// The origin of `where` is the mouth of the envelope, with the basket below it. Geometry is only
// added to mb, so several balloons can share one mesh. The radius must be above zero, or the ropes
// have no length to divide by.
void addBalloon(MeshBuilder& mb, const Mat4& where, float radius, Color a, Color b) {
  // The envelope's outline, bottom (the mouth) to crown, in units of its radius.
  static const std::vector<Vec2> outline = {{0.22f, 0.0f}, {0.42f, 0.28f}, {0.75f, 0.75f}, {0.96f, 1.25f}, {1.0f, 1.6f},
                                            {0.93f, 1.95f}, {0.72f, 2.28f}, {0.4f, 2.48f},  {0.0f, 2.55f}};
  // Fourteen gores, an even number, so the two colours still alternate where the last gore meets
  // the first.
  static const Mesh unit = lathe(outline, 14, [](int) { return Color{1, 1, 1, 1}; });
  Mesh envelope = unit;
  // Gores in the two colours; a pale band round the widest part.
  for (std::size_t i = 0; i < envelope.vertices.size(); ++i) {
    // lathe writes two vertices per outline point, 18 per gore: vertices 0 to 17 are gore 0 and
    // take b, 18 to 35 are gore 1 and take a.
    const int k = static_cast<int>(i / (outline.size() * 2));
    const float y = envelope.vertices[i].y;
    // Only the outline row at y = 1.6 falls in this range, so the band is one ring of vertices
    // that fades into the rows above and below. The test needs unit heights, before the radius is
    // applied.
    envelope.colors[i] = (y > 1.45f && y < 1.75f) ? Color{0.97f, 0.95f, 0.88f, 1} : (k % 2 ? a : b);
  }
  mb.addPainted(envelope, where * glm::scale(Mat4(1), Vec3(radius)));
  // The burner frame and the basket on four ropes.
  const Color wicker{0.55f, 0.38f, 0.2f, 1}, rope{0.3f, 0.25f, 0.2f, 1};
  // The basket follows the radius but never gets narrower than 0.6 m: radius 5 gives 1.1 m, radius
  // 2 would give 0.44 and takes 0.6.
  const float drop = radius * 0.55f, bs = std::max(0.6f, radius * 0.22f);
  mb.add(*Mesh::box({bs, bs * 0.8f, bs}), where * at({0, -drop - bs * 0.4f, 0}), wicker);
  for (int k = 0; k < 4; ++k) {
    const float ang = 45.0f + 90.0f * static_cast<float>(k);
    const Vec3 top = Vec3(std::cos(glm::radians(ang)), 0, std::sin(glm::radians(ang))) * (radius * 0.2f);
    const Vec3 bottom = Vec3(std::cos(glm::radians(ang)), 0, std::sin(glm::radians(ang))) * (bs * 0.6f) - Vec3(0, drop, 0);
    // d points from basket to mouth, so it leans less than 90 degrees from +Y and asin finds the
    // whole tilt.
    const Vec3 mid = (top + bottom) * 0.5f, d = top - bottom;
    const float len = glm::length(d);
    const Vec3 axis = glm::cross(Vec3(0, 1, 0), d / len);
    const float tilt = std::asin(std::min(1.0f, glm::length(axis)));
    const Mat4 turn = tilt > 1e-4f ? glm::rotate(Mat4(1), tilt, glm::normalize(axis)) : Mat4(1);
    mb.add(*Mesh::box({0.05f, len, 0.05f}), where * at(mid) * turn, rope);
  }
}

Object* buildBalloon(Engine& e, Object* parent, const std::string& name, float radius, Color a, Color b) {
  // The lift repeats the drop and basket height computed in addBalloon, so both must change
  // together. For radius 5 it is 2.75 + 0.88 = 3.63 m.
  MeshBuilder mb;
  // The basket's bottom at the origin.
  addBalloon(mb, at({0, radius * 0.55f + std::max(0.6f, radius * 0.22f) * 0.8f, 0}), radius, a, b);
  Object* root = e.createObject(name, parent);
  drawMerged(e, root, "Envelope", mb, balloonMaterial(), true);
  return root;
}

// Stands on y = 0, centred between the pillars. width is measured between the pillar axes, and
// height is the middle of the banner, so the clearance below it is height - 0.75.
Object* buildFinishArch(Engine& e, Object* parent, float width, float height) {
  static const MaterialPtr checker = [] {
    auto m = coated("Arch Banner", {1, 1, 1, 1}, 0, 0.5f, 0.3f);
    m->mainTexture = std::string(textures::Checker);
    m->mainTextureScale = {1.5f, 0.25f};
    return m;
  }();
  static const MaterialPtr frame = coated("Arch Frame", {1, 1, 1, 1}, 0.5f, 0.7f, 0.6f);
  Object* arch = e.createObject("FinishArch", parent);
  MeshBuilder pillars, banner;
  const Color white{0.95f, 0.95f, 0.97f, 1}, red{0.85f, 0.12f, 0.1f, 1};
  for (float s : {-1.0f, 1.0f}) {
    const float x = s * width * 0.5f;
    pillars.add(*Mesh::box({1.4f, 0.6f, 1.4f}), at({x, 0.3f, 0}), {0.3f, 0.32f, 0.36f, 1});
    // Red and white bands up the pillar.
    const int bands = 6;
    for (int k = 0; k < bands; ++k) {
      // The bands start on top of the 0.6 m plinth: at height 6 each is 1 m tall, the lowest is
      // centred at 1.1 and the column ends at 6.6.
      const float h = height / bands;
      pillars.add(*Mesh::cylinder(0.45f, h, 14), at({x, 0.6f + h * (static_cast<float>(k) + 0.5f), 0}), k % 2 ? white : red);
    }
    pillars.add(*Mesh::sphere(0.6f, 10), at({x, height + 0.7f, 0}), white);
    // Pennants on poles beside the pillar.
    const float px = x + s * 2.2f;
    pillars.add(*Mesh::cylinder(0.07f, height * 0.9f, 6), at({px, height * 0.45f, 0}), white);
    // Shifted outward by half its length, so its inner edge meets the pole. It joins the banner
    // mesh to get the chequered material.
    banner.add(*Mesh::box({1.3f, 0.8f, 0.04f}), at({px + s * 0.65f, height * 0.9f - 0.45f, 0}));
  }
  // The beam and its banner, both faces chequered.
  pillars.add(*Mesh::box({width + 1.2f, 0.25f, 0.9f}), at({0, height + 0.85f, 0}), white);
  banner.add(*Mesh::box({width, 1.5f, 0.7f}), at({0, height, 0}));
  drawMerged(e, arch, "Frame", pillars, frame, true);
  drawMerged(e, arch, "Banner", banner, checker, true);
  return arch;
}

}  // namespace content
