#include "content/levels/TrackDressing.h"

#include <algorithm>
#include <cmath>

#include "content/levels/Palette.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace content {

using namespace sky;

namespace {

constexpr float kLampSpacing = 40;   // metres of deck between lamps
constexpr float kLampHeight = 6.5f;  // above the deck top
constexpr float kLampReach = 24;     // metres of light
constexpr float kGantryAhead = 8;
constexpr float kArchAhead = 4;
constexpr float kJointHalf = 0.2f;    // m along the deck either side of a joint
constexpr float kJointLift = 0.025f;  // m the plate stands proud of the deck top
constexpr Color kPaintRed{0.85f, 0.12f, 0.1f, 1};
constexpr Color kPaintDark{0.25f, 0.26f, 0.3f, 1};

MaterialPtr glow(const char* name, Color c) {
  auto m = makeMaterial(name, c, ShaderKind::Emissive);
  m->setColor("_EmissionColor", {c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, 1});
  return m;
}
MaterialPtr lampGlow() {
  static MaterialPtr m = glow("Lamp Glow", {1, 0.86f, 0.55f, 1});
  return m;
}
MaterialPtr gantryPaint() {
  static MaterialPtr m = [] {
    auto g = makeMaterial("Gantry Paint", {0.95f, 0.95f, 0.97f, 1});
    g->smoothness = 0.55f;
    return g;
  }();
  return m;
}
MaterialPtr signalGlow() {
  static MaterialPtr m = glow("Signal Glow", {1, 1, 1, 1});
  return m;
}

// A quad facing `outward`, whatever order its corners come in.
void face(MeshBuilder& mb, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color tint = {1, 1, 1, 1},
          Vec2 v = {0, 1}) {
  const Vec2 uv[4] = {{0, v.x}, {0, v.y}, {1, v.y}, {1, v.x}};
  if (glm::dot(glm::cross(b - a, c - a), outward) >= 0) mb.addQuad(a, b, c, d, uv, tint);
  else mb.addQuad(d, c, b, a, {{1, v.x}, {1, v.y}, {0, v.y}, {0, v.x}}, tint);
}

// The deck's right direction across its (banked) top, and up from it.
struct Across {
  Vec3 right, up;
};
Across acrossOf(const TrackSample& s) {
  const float b = glm::radians(s.bank);
  const Vec3 rb = rightOf(s.heading) * std::cos(b) - Vec3(0, 1, 0) * std::sin(b);
  return {rb, glm::cross(forwardOf(s.heading), rb)};
}

const TrackSample* nearestSample(const LevelLayout& L, Vec3 p) {
  const TrackSample* best = nullptr;
  float d = 1e30f;
  for (const DeckSection& s : L.sections)
    for (const TrackSample& t : s.samples)
      if (const float k = glm::distance(t.position, p); k < d) d = k, best = &t;
  return best;
}

Object* drawn(Engine& e, Object* parent, const char* name, MeshBuilder& mb, MaterialPtr m, bool casts = true) {
  return drawMerged(e, parent, name, mb, std::move(m), casts);
}

void lamp(Engine& e, Object* lights, MeshBuilder& posts, MeshBuilder& heads, const TrackSample& s, float side,
          float thickness) {
  const Across a = acrossOf(s);
  const Vec3 out = a.right * side;
  const Vec3 base = s.position + out * (s.width * 0.5f + 0.3f) - Vec3(0, thickness, 0);
  const float h = kLampHeight + thickness;
  posts.add(*Mesh::cylinder(0.14f, h, 8), glm::translate(Mat4(1), base + Vec3(0, h * 0.5f, 0)));
  const Vec3 top = base + Vec3(0, h, 0);
  const Vec3 armEnd = top - out * 1.8f;
  const Mat4 arm = glm::translate(Mat4(1), (top + armEnd) * 0.5f) * glm::mat4_cast(headingRotation(s.heading));
  posts.add(*Mesh::box({1.9f, 0.14f, 0.14f}), arm);
  posts.add(*Mesh::box({0.7f, 0.22f, 0.45f}), glm::translate(Mat4(1), armEnd + Vec3(0, 0.02f, 0)) *
                                                glm::mat4_cast(headingRotation(s.heading)));
  heads.add(*Mesh::box({0.64f, 0.1f, 0.4f}), glm::translate(Mat4(1), armEnd - Vec3(0, 0.13f, 0)) *
                                                glm::mat4_cast(headingRotation(s.heading)));
  Object* o = e.createObject("Lamp Light", lights);
  o->transform().setPosition(armEnd - Vec3(0, 0.4f, 0));
  Light::addPoint(*o, {1, 0.82f, 0.55f, 1}, 3.2f, kLampReach);
}

// A chamfer along both top edges of a section and a girder under its middle.
void edges(const DeckSection& s, MeshBuilder& trim, float thickness) {
  for (std::size_t i = 0; i + 1 < s.samples.size(); ++i) {
    const TrackSample &p = s.samples[i], &q = s.samples[i + 1];
    const Across a = acrossOf(p), b = acrossOf(q);
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 e0 = p.position + a.right * (side * p.width * 0.5f), e1 = q.position + b.right * (side * q.width * 0.5f);
      const Vec3 o0 = e0 + a.right * (side * 0.28f) - a.up * 0.3f, o1 = e1 + b.right * (side * 0.28f) - b.up * 0.3f;
      face(trim, e0, e1, o1, o0, a.right * side + a.up);
      // The lip under the chamfer, down the slab's side.
      face(trim, o0, o1, o1 - b.up * (thickness - 0.5f), o0 - a.up * (thickness - 0.5f), a.right * side);
    }
    if (p.width < 7.5f) continue;
    const float gw = p.width * 0.22f, gd = 1.1f;
    const Vec3 d0 = p.position - a.up * thickness, d1 = q.position - b.up * thickness;
    for (float side : {-1.0f, 1.0f})
      face(trim, d0 + a.right * (side * gw), d1 + b.right * (side * gw), d1 + b.right * (side * gw) - Vec3(0, gd, 0),
           d0 + a.right * (side * gw) - Vec3(0, gd, 0), a.right * side, {0.8f, 0.8f, 0.82f, 1});
    face(trim, d0 - a.right * gw - Vec3(0, gd, 0), d1 - b.right * gw - Vec3(0, gd, 0), d1 + b.right * gw - Vec3(0, gd, 0),
         d0 + a.right * gw - Vec3(0, gd, 0), Vec3(0, -1, 0), {0.7f, 0.7f, 0.72f, 1});
  }
}

// Steel joint plates across the deck where two pieces meet and at both ends
// of a section. The deck is one surface where pieces meet, but a change of
// slope, bank or width there reads as a seam; a plate with its rubber gap
// makes it a joint, as on a bridge. At a section's ends the plate reaches
// over the edge that a turntable's disc or the open air meets. Drawn only,
// a few centimetres proud of the top.
void joints(const LevelLayout& L, MeshBuilder& trim) {
  const Color plate{0.9f, 0.92f, 0.95f, 1}, rubber{0.16f, 0.16f, 0.17f, 1};
  std::vector<std::pair<int, int>> at;
  for (const Piece& p : L.pieces)
    if (p.section >= 0 && p.section < static_cast<int>(L.sections.size()))
      for (int k : {p.firstSample, p.lastSample}) at.emplace_back(p.section, k);
  for (int i = 0; i < static_cast<int>(L.sections.size()); ++i)
    if (!L.sections[i].samples.empty())
      for (int k : {0, static_cast<int>(L.sections[i].samples.size()) - 1}) at.emplace_back(i, k);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  for (const auto& [section, k] : at) {
    const auto& samples = L.sections[section].samples;
    if (k < 0 || k >= static_cast<int>(samples.size()) || samples.size() < 2) continue;
    const TrackSample& s = samples[k];
    const Across a = acrossOf(s);
    const Vec3 along = glm::normalize(samples[std::min<std::size_t>(k + 1, samples.size() - 1)].position -
                                      samples[k > 0 ? k - 1 : 0].position);
    const Vec3 up = glm::normalize(glm::cross(along, a.right));
    const float hw = s.width * 0.5f;
    auto slab = [&](float half, float lift, float width, Color tint) {
      const Vec3 c = s.position + up * lift, r = a.right * width, f = along * half, d = up * lift;
      face(trim, c - r - f, c - r + f, c + r + f, c + r - f, up, tint);
      face(trim, c - r - f, c + r - f, c + r - f - d, c - r - f - d, -along, tint);
      face(trim, c - r + f, c + r + f, c + r + f - d, c - r + f - d, along, tint);
      face(trim, c - r - f, c - r + f, c - r + f - d, c - r - f - d, -a.right, tint);
      face(trim, c + r - f, c + r + f, c + r + f - d, c + r - f - d, a.right, tint);
    };
    slab(kJointHalf, kJointLift, hw, plate);
    slab(0.04f, kJointLift + 0.004f, hw, rubber);
  }
}

// Under a kicker: side walls from its rising deck down to the slab below
// the run-in, and a striped face under the lip, so it reads as a solid ramp.
void kickerBody(const LevelLayout& L, const Piece& piece, MeshBuilder& body, MeshBuilder& lips, float thickness) {
  if (piece.section < 0 || piece.section >= static_cast<int>(L.sections.size())) return;
  const auto& samples = L.sections[piece.section].samples;
  const int first = std::clamp(piece.firstSample, 0, static_cast<int>(samples.size()) - 1);
  const int last = std::clamp(piece.lastSample, first, static_cast<int>(samples.size()) - 1);
  float base = 1e30f;
  for (int i = first; i <= last; ++i) base = std::min(base, samples[i].position.y);
  base -= thickness;
  for (int i = first; i < last; ++i) {
    const TrackSample &p = samples[i], &q = samples[i + 1];
    if (q.position.y - thickness <= base + 0.05f) continue;
    const Across a = acrossOf(p), b = acrossOf(q);
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 t0 = p.position + a.right * (side * p.width * 0.5f) - Vec3(0, thickness, 0);
      const Vec3 t1 = q.position + b.right * (side * q.width * 0.5f) - Vec3(0, thickness, 0);
      face(body, t0, t1, Vec3(t1.x, base, t1.z), Vec3(t0.x, base, t0.z), a.right * side);
    }
  }
  const TrackSample& lip = samples[last];
  const Across a = acrossOf(lip);
  // A hair in front of the slab's own end face, which it covers.
  const Vec3 ahead = forwardOf(lip.heading) * 0.03f;
  const Vec3 l = lip.position - a.right * (lip.width * 0.5f) + ahead, r = lip.position + a.right * (lip.width * 0.5f) + ahead;
  face(lips, l, r, Vec3(r.x, base, r.z), Vec3(l.x, base, l.z), forwardOf(lip.heading), {1, 1, 1, 1},
       {0, (lip.position.y - base) * 0.5f});
}

// Beacons on both ends of a banner, found by name under a gate object.
void beacons(const Object* gate, MeshBuilder& out, Color tint) {
  const Object* banner = gate ? gate->find("Banner") : nullptr;
  const auto* r = banner ? banner->getComponent<MeshRenderer>() : nullptr;
  if (!r || !r->mesh) return;
  const Mat4 m = banner->transform().localToWorld();
  for (float x : {r->mesh->boundsMin.x, r->mesh->boundsMax.x})
    out.add(*Mesh::sphere(0.42f, 10), m * glm::translate(Mat4(1), Vec3(x, r->mesh->boundsMax.y + 0.35f, 0)), tint);
}

void gantry(Engine& e, Object* parent, const TrackSample& s, Pose start, MeshBuilder& steel, MeshBuilder& signals) {
  const Mat4 at = poseMatrix(start.position + forwardOf(start.heading) * kGantryAhead, start.heading);
  const float half = s.width * 0.5f + 1.2f, h = 8;
  for (float side : {-1.0f, 1.0f}) {
    steel.add(*Mesh::box({0.9f, h, 0.9f}), at * glm::translate(Mat4(1), Vec3(side * half, h * 0.5f - 1.2f, 0)), kPaintRed);
    steel.add(*Mesh::box({1.6f, 0.5f, 1.6f}), at * glm::translate(Mat4(1), Vec3(side * half, -1.0f, 0)), kPaintDark);
  }
  steel.add(*Mesh::box({2 * half + 0.9f, 1.3f, 1.0f}), at * glm::translate(Mat4(1), Vec3(0, h - 1.8f, 0)));
  steel.add(*Mesh::box({2 * half + 0.9f, 0.25f, 1.4f}), at * glm::translate(Mat4(1), Vec3(0, h - 1.0f, 0)), kPaintRed);
  // Start lights facing the cars: three red, two green.
  for (int i = 0; i < 5; ++i) {
    const Color c = i < 3 ? Color{1, 0.12f, 0.08f, 1} : Color{0.15f, 1, 0.3f, 1};
    signals.add(*Mesh::sphere(0.4f, 10), at * glm::translate(Mat4(1), Vec3((static_cast<float>(i) - 2) * 1.2f, h - 3.0f, -0.3f)), c);
  }
  steel.add(*Mesh::box({6.6f, 1.2f, 0.3f}), at * glm::translate(Mat4(1), Vec3(0, h - 3.0f, 0.05f)), {0.15f, 0.16f, 0.2f, 1});
  Object* label = e.createObject("Start Sign", parent);
  label->transform().setPosition(Vec3(at * Vec4(0, h - 1.8f, -0.52f, 1)));
  label->transform().setRotation(headingRotation(start.heading));
  auto* t = label->addComponent<TextMesh>();
  t->text = "START";
  t->characterSize = 1.0f;
  t->color = {1, 0.85f, 0.2f, 1};
}

void arch(const TrackSample& s, Pose finish, MeshBuilder& checks, MeshBuilder& steel) {
  const Mat4 at = poseMatrix(finish.position + forwardOf(finish.heading) * kArchAhead, finish.heading);
  const float r = s.width * 0.5f + 1.6f;
  constexpr int kSegments = 16;
  const float seg = 3.1416f * r / kSegments * 1.08f;
  for (int i = 0; i < kSegments; ++i) {
    const float a = 3.1416f * (static_cast<float>(i) + 0.5f) / kSegments;
    const Vec3 c(std::cos(a) * r, std::sin(a) * r, 0);
    const Mat4 m = at * glm::translate(Mat4(1), c) * glm::rotate(Mat4(1), a, Vec3(0, 0, 1));
    checks.add(*Mesh::box({1.1f, seg, 1.4f}), m);
  }
  for (float side : {-1.0f, 1.0f})
    steel.add(*Mesh::box({1.8f, 1.6f, 2.0f}), at * glm::translate(Mat4(1), Vec3(side * r, 0.2f, 0)), kPaintDark);
}

}  // namespace

void dressTrack(Engine& e, Object* root, const LevelLayout& L, float thickness) {
  Object* dressing = e.createObject("Dressing", root);
  Object* lights = e.createObject("Lamps", dressing);
  MeshBuilder posts, heads, trim, body, lips, steel, signals, checks;
  for (const DeckSection& s : L.sections) {
    edges(s, trim, thickness);
    float since = kLampSpacing * 0.5f, side = 1;
    for (std::size_t i = 1; i + 1 < s.samples.size(); ++i) {
      since += glm::distance(s.samples[i].position, s.samples[i - 1].position);
      if (since < kLampSpacing || s.samples[i].width < 7.5f) continue;
      since = 0;
      lamp(e, lights, posts, heads, s.samples[i], side, thickness);
      side = -side;
    }
  }
  joints(L, trim);
  for (const Piece& p : L.pieces)
    if (p.kind == PieceKind::Jump) kickerBody(L, p, body, lips, thickness);
  for (Transform* child : root->transform().children()) {
    const std::string& name = child->object().name();
    if (name.rfind("Savepoint", 0) == 0) beacons(&child->object(), signals, {1, 0.55f, 0.1f, 1});
    else if (name == "FinishLine") beacons(&child->object(), signals, {1, 1, 1, 1});
  }
  if (const TrackSample* s = nearestSample(L, L.start.position)) gantry(e, dressing, *s, L.start, steel, signals);
  if (L.number > 0 || L.hasOpponentFinish)
    if (const TrackSample* s = nearestSample(L, L.finish.position)) arch(*s, L.finish, checks, steel);
  drawn(e, dressing, "Lamp Posts", posts, palette::steel());
  drawn(e, dressing, "Lamp Heads", heads, lampGlow(), false);
  drawn(e, dressing, "Deck Trim", trim, palette::steel());
  drawn(e, dressing, "Kicker Bodies", body, palette::beam());
  drawn(e, dressing, "Kicker Lips", lips, palette::hazard());
  drawn(e, dressing, "Gantry", steel, gantryPaint());
  drawn(e, dressing, "Signals", signals, signalGlow(), false);
  drawn(e, dressing, "Finish Arch", checks, palette::finishBanner());
}

namespace {

// Bolt heads in a ring of `radius` on the plane through `frame`'s origin
// that its z axis faces, standing out toward -z (the side the car sees).
void boltRing(MeshBuilder& look, const Mat4& frame, float radius, int n, float size, Color tint) {
  static const auto bolt = Mesh::cylinder(1, 1, 6);
  const Mat4 facing = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
  for (int i = 0; i < n; ++i) {
    const float a = 6.2832f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const Vec3 p(std::cos(a) * radius, std::sin(a) * radius, -size * 0.5f);
    look.add(*bolt, frame * glm::translate(Mat4(1), p) * facing * glm::scale(Mat4(1), Vec3(size, size, size)), tint);
  }
}

// Black and yellow hazard bands round a bar of cross-section `section`
// (x, z) from `from` to `to` along its local y, a hair proud of it.
void hazardBands(MeshBuilder& look, const Mat4& bar, Vec2 section, float from, float to, int bands) {
  const Color yellow{1, 0.8f, 0.1f, 1}, black{0.08f, 0.08f, 0.09f, 1};
  if (to <= from || bands < 1) return;
  const float h = (to - from) / static_cast<float>(bands);
  for (int k = 0; k < bands; ++k)
    look.add(*Mesh::box({section.x + 0.04f, h, section.y + 0.04f}),
             bar * glm::translate(Mat4(1), Vec3(0, from + h * (static_cast<float>(k) + 0.5f), 0)), k % 2 ? black : yellow);
}

}  // namespace

void dressObstacle(const Obstacle& o, int arms, bool plainPaint, MeshBuilder& look) {
  const Color dark{0.22f, 0.22f, 0.25f, 1}, red{0.9f, 0.15f, 0.1f, 1}, yellow{1, 0.8f, 0.1f, 1};
  const Color steelBolt{0.78f, 0.8f, 0.84f, 1};
  auto at = [](Vec3 p) { return glm::translate(Mat4(1), p); };
  const Mat4 alongZ = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
  switch (o.shape) {
    case ObstacleShape::Hammer:
      // Striking faces, a band round the head and a grip on the shaft;
      // rivets on the head's flanks and hazard bands up the shaft.
      for (float s : {-1.0f, 1.0f}) look.add(*Mesh::box({0.25f, 1.7f, 1.8f}), at({s * 1.35f, o.reach, 0}), dark);
      look.add(*Mesh::box({1.2f, 1.56f, 1.66f}), at({0, o.reach, 0}), red);
      look.add(*Mesh::box({0.62f, o.reach * 0.3f, 0.62f}), at({0, o.reach * 0.3f, 0}), dark);
      for (float z : {-1.0f, 1.0f})
        for (float x : {-0.95f, 0.95f})
          for (float y : {-0.5f, 0.5f})
            look.add(*Mesh::cylinder(0.08f, 0.06f, 6), at({x, o.reach + y, z * 0.81f}) * alongZ, steelBolt);
      if (plainPaint) hazardBands(look, Mat4(1), {0.5f, 0.5f}, o.reach * 0.5f, o.reach - 0.9f, 4);
      boltRing(look, at({0, 0, -0.4f}), 0.42f, 6, 0.09f, steelBolt);
      break;
    case ObstacleShape::Spinner:
    case ObstacleShape::Propeller:
      // A hub cap with its bolts and a nose cone in front of the disc.
      look.add(*Mesh::cylinder(1.0f, 0.3f, 16), alongZ * at({0, -0.55f, 0}), yellow);
      look.add(*Mesh::sphere(0.55f, 10), at({0, 0, -0.75f}), dark);
      boltRing(look, at({0, 0, -0.7f}), 0.78f, 6, 0.09f, steelBolt);
      // Hazard bands toward the tips of a spinner's arms (a propeller's
      // blades keep their paint, striped arms their stripes).
      if (o.shape == ObstacleShape::Spinner && plainPaint)
        for (int i = 0; i < arms; ++i)
          hazardBands(look, glm::rotate(Mat4(1), 6.2832f * static_cast<float>(i) / static_cast<float>(arms), Vec3(0, 0, 1)),
                      {0.6f, 0.6f}, o.reach * 0.62f, o.reach * 0.94f, 3);
      break;
    case ObstacleShape::Sweeper:
      // Red-and-white tips on the bars, a capped hub with bolts on top.
      for (float s : {-1.0f, 1.0f})
        look.add(*Mesh::box({0.6f, 0.8f, 0.55f}), at({s * (o.reach - 0.3f), o.clearance + 0.35f, 0}), red);
      look.add(*Mesh::cylinder(0.55f, 0.4f, 12), at({0, 2.4f, 0}), yellow);
      boltRing(look, at({0, 2.6f, 0}) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0)), 0.38f, 6, 0.08f,
               steelBolt);
      if (plainPaint) hazardBands(look, Mat4(1), {0.7f, 0.7f}, 0.2f, 1.6f, 4);
      break;
    case ObstacleShape::Roller: {
      const Mat4 acrossX = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1));
      for (float s : {-1.0f, 1.0f}) {
        look.add(*Mesh::cylinder(0.8f, 0.3f, 14), acrossX * at({0, s * o.trackWidth * 0.4f, 0}), red);
        // Bolts on the discs' outer faces.
        const Mat4 face = at({s * (o.trackWidth * 0.4f + 0.15f), 0, 0}) *
                          glm::rotate(Mat4(1), glm::radians(-s * 90.0f), Vec3(0, 1, 0));
        boltRing(look, face, 0.55f, 6, 0.08f, steelBolt);
      }
      break;
    }
    case ObstacleShape::Tyre: {
      // Tread blocks round the rim, proud of the rubber by a few centimetres;
      // a yellow hub with its wheel nuts on both sides.
      constexpr int kBlocks = 18;
      for (int i = 0; i < kBlocks; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / kBlocks;
        const Mat4 m = glm::rotate(Mat4(1), a, Vec3(0, 0, 1)) * at({0, o.reach - 0.05f, 0});
        look.add(*Mesh::box({0.35f, 0.2f, 1.25f}), m, {0.08f, 0.08f, 0.09f, 1});
      }
      look.add(*Mesh::cylinder(o.reach * 0.3f, 1.4f, 12), alongZ, yellow);
      for (float s : {-1.0f, 1.0f})
        boltRing(look, at({0, 0, s * 0.7f}) * glm::rotate(Mat4(1), glm::radians(s > 0 ? 180.0f : 0.0f), Vec3(0, 1, 0)),
                 o.reach * 0.18f, 5, 0.1f, steelBolt);
      break;
    }
    case ObstacleShape::RotatingBox:
      for (float y : {-1.0f, 1.0f}) look.add(*Mesh::box({1.7f, 0.25f, 1.7f}), at({0, y * 1.2f, 0}), yellow);
      // Hazard bands round the middle and bolts at the corners of the caps.
      if (plainPaint) hazardBands(look, Mat4(1), {1.6f, 1.6f}, -0.5f, 0.5f, 3);
      for (float y : {-1.0f, 1.0f})
        for (float x : {-0.7f, 0.7f})
          for (float z : {-0.7f, 0.7f}) look.add(*Mesh::cylinder(0.09f, 0.06f, 6), at({x, y * 1.34f, z}), steelBolt);
      break;
    case ObstacleShape::Turntable:
      look.add(*Mesh::cylinder(o.reach * 1.02f, 0.3f, 28), at({0, -0.3f, 0}), yellow);
      // Bolts round the rim, on top of the disc.
      boltRing(look, at({0, 0.01f, 0}) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0)), o.reach - 0.4f, 16,
               0.06f, steelBolt);
      break;
  }
}

}  // namespace content
