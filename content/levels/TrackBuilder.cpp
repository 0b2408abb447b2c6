/*
 * Turns a layout into a tree of engine objects under one root. Static shapes are gathered in a few
 * mesh builders, one per material, while colliders, triggers and moving things become objects of
 * their own. Sections, checkpoints, obstacles and the finish add to those builders, so the merged
 * renderers are made near the end, once nothing more is added to them. The root's TrackLevel
 * component collects the counts, paths and key objects along the way.
 */
#include "content/levels/TrackBuilder.h"

#include <cmath>

#include "Animations/Scripts/ScrollingTextures.h"
#include "Animations/Scripts/ScrollingTexturesNew.h"
#include "content/levels/Geometry.h"
#include "content/levels/ObstacleBuilder.h"
#include "content/levels/Palette.h"
#include "content/levels/TrackDressing.h"
#include "content/levels/TrackLevel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using namespace sky;

namespace {

// The drop from deck top to underside. Pillars start at this depth and plaza slabs use it too, so
// a change moves them all together.
constexpr float kDeckThickness = 1.2f;
constexpr float kCurbWidth = 0.7f, kCurbHeight = 0.35f;
// World height of the rock islands under the track, not a height relative to the deck.
constexpr float kRockTop = 25;
constexpr float kNoseLength = 3;  // m: the slope a landing deck starts with

// Position and heading are relative to the parent, so a child of a gate is placed in the gate's
// own axes.
Object* node(Engine& e, Object* parent, const std::string& name, Vec3 pos = {}, float heading = 0) {
  Object* o = e.createObject(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalRotation(headingRotation(heading));
  return o;
}

// `center` is relative to the object. Callers that want a box standing on the deck pass half its
// height, as with 5 m high and 2.5 m up.
BoxCollider* trigger(Object* o, Vec3 size, Vec3 center) {
  auto* c = o->addComponent<BoxCollider>();
  c->size = size;
  c->center = center;
  c->isTrigger = true;
  return c;
}

MeshRenderer* draw(Object* o, MeshPtr mesh, MaterialPtr m) {
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->setSharedMaterial(std::move(m));
  return r;
}

// Takes over the vertices and triangles, so the caller's mesh is spent afterwards.
void meshCollider(Object* o, CollisionMesh&& cm) {
  auto* c = o->addComponent<MeshCollider>();
  c->friction = 0.9f;
  c->setMesh(std::move(cm.vertices), std::move(cm.triangles));
}

// The deck of one section as a ribbon: top, sides, bottom and end caps,
// curbs where the samples ask for them, all in one render mesh per material
// and one static triangle collider. A section a car lands on (`ramped`)
// starts with a nose instead of a wall: its first edge slopes down and back
// over kNoseLength toward the gap, so a car that comes up short, wheels
// below the top, is lifted onto the deck rather than wedged against it.
// The top is shaded smoothly along the section (a normal per sample from
// the centre line's slope and the bank), so pitch and bank changes where
// pieces meet show no facet; curb runs are closed at their ends (drawn
// only: the collider keeps the top and the inner face).
void buildSection(const DeckSection& s, bool ramped, MeshBuilder& deck, MeshBuilder& beams, MeshBuilder& curbs,
                  CollisionMesh& collide) {
  const Vec3 up(0, 1, 0);
  // One sample's cross-section: centre, the direction to the right edge after banking, the deck's
  // own up, the shading normal and the half width.
  struct Edge {
    Vec3 c, rb, ub, n;
    float hw;
    bool curbs, narrow;
  };
  std::vector<Edge> edges;
  for (const TrackSample& p : s.samples) {
    const float b = glm::radians(p.bank);
    const Vec3 r = rightOf(p.heading), f = forwardOf(p.heading);
    // Positive bank tips the right edge down: at 10 degrees a 12 m deck has its right edge about 1
    // m below the centre line.
    const Vec3 rb = r * std::cos(b) - up * std::sin(b);
    edges.push_back({p.position, rb, glm::cross(f, rb), {}, p.width * 0.5f, p.curbs, p.width < 7.5f});
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // The slope is taken from the sample before to the sample after, which smooths the shading
    // over a joint. At either end the sample itself stands in for the missing neighbour.
    const Vec3 along = edges[std::min(i + 1, edges.size() - 1)].c - edges[i > 0 ? i - 1 : 0].c;
    const Vec3 n = glm::cross(along, edges[i].rb);
    // Samples in the same place give no direction, and normalising a zero vector would yield NaN,
    // so the banked up direction is used.
    edges[i].n = glm::length(n) > 1e-6f ? glm::normalize(n) : edges[i].ub;
  }
  // Carried from quad to quad so the texture runs on without a seam, repeating each 8 m. A section
  // of fewer than two samples builds nothing.
  float v = 0;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const Edge& a = edges[i];
    const Edge& b = edges[i + 1];
    const float seg = glm::distance(a.c, b.c);
    const float v1 = v + seg / 8.0f;
    const Vec3 L0 = a.c - a.rb * a.hw, R0 = a.c + a.rb * a.hw, L1 = b.c - b.rb * b.hw, R1 = b.c + b.rb * b.hw;
    // Straight down in the world, not along the deck's normal, so the sides stay vertical on a
    // banked deck.
    const Vec3 down(0, -kDeckThickness, 0);
    // Both ends must be narrow: the quad where a wide deck tapers into a beam still gets the deck
    // material.
    MeshBuilder& top = a.narrow && b.narrow ? beams : deck;
    top.addQuad(L0, L1, R1, R0, {{0, v}, {0, v1}, {1, v1}, {1, v}}, {a.n, b.n, b.n, a.n});
    collide.addQuad(L0, L1, R1, R0);
    const Vec2 sideUv[4] = {{0, v}, {0, v1}, {0.1f, v1}, {0.1f, v}};
    beams.addQuad(R0, R1, R1 + down, R0 + down, sideUv);
    beams.addQuad(L0, L0 + down, L1 + down, L1, sideUv);
    // The underside is drawn but not added to the collider.
    beams.addQuad(L0 + down, R0 + down, R1 + down, L1 + down, {{0, v}, {1, v}, {1, v1}, {0, v1}});
    collide.addQuad(R0, R1, R1 + down, R0 + down);
    collide.addQuad(L0, L0 + down, L1 + down, L1);
    if (i == 0 && ramped) {
      const Vec3 back = -forwardOf(s.samples.front().heading) * kNoseLength;
      // On a level deck the toe lies 3 m back and 1.2 m down, a slope of about 22 degrees. The top
      // corners stay where they are, so the gap between the deck tops is unchanged.
      const Vec3 Ln = L0 + back + down, Rn = R0 + back + down;
      // Runs the texture backwards from the deck's first edge by 3/8 of a repeat, at the same
      // scale as the deck.
      const Vec2 noseUv[4] = {{0, v}, {1, v}, {1, v - kNoseLength / 8}, {0, v - kNoseLength / 8}};
      beams.addQuad(L0, R0, Rn, Ln, noseUv);
      beams.addQuad(Ln, Rn, R0 + down, L0 + down, noseUv);
      // A repeated corner folds the quad into a triangle, which closes the side of the wedge.
      // These sides are drawn only.
      beams.addQuad(L0, Ln, L0 + down, L0, sideUv);
      beams.addQuad(R0, R0, R0 + down, Rn, sideUv);
      collide.addQuad(L0, R0, Rn, Ln);
      collide.addQuad(Ln, Rn, R0 + down, L0 + down);
    } else if (i == 0) {
      beams.addQuad(L0, R0, R0 + down, L0 + down, sideUv);
      collide.addQuad(L0, R0, R0 + down, L0 + down);
    }
    // The last segment closes the far end with a plain wall, whether or not the section starts
    // with a nose.
    if (i + 2 == edges.size()) {
      beams.addQuad(R1, L1, L1 + down, R1 + down, sideUv);
      collide.addQuad(R1, L1, L1 + down, R1 + down);
    }
    // Both samples must ask for curbs, so a single flagged sample between plain ones produces
    // none.
    if (a.curbs && b.curbs) {
      // Twice the deck's rate, so the curb pattern repeats each 4 m.
      const float cu0 = v * 2, cu1 = v1 * 2;
      const Vec2 uv[4] = {{0, cu0}, {0, cu1}, {1, cu1}, {1, cu0}};
      // Left curb: top, then the face toward the road.
      const Vec3 A0 = a.c - a.rb * a.hw + a.ub * kCurbHeight, B0 = a.c - a.rb * (a.hw - kCurbWidth) + a.ub * kCurbHeight;
      // Raised along the deck's own up, so the curb stays square to a banked road.
      const Vec3 A1 = b.c - b.rb * b.hw + b.ub * kCurbHeight, B1 = b.c - b.rb * (b.hw - kCurbWidth) + b.ub * kCurbHeight;
      curbs.addQuad(A0, A1, B1, B0, uv);
      curbs.addQuad(B0, B1, B1 - b.ub * kCurbHeight, B0 - a.ub * kCurbHeight, uv);
      collide.addQuad(A0, A1, B1, B0);
      collide.addQuad(B0, B1, B1 - b.ub * kCurbHeight, B0 - a.ub * kCurbHeight);
      // Right curb.
      const Vec3 C0 = a.c + a.rb * (a.hw - kCurbWidth) + a.ub * kCurbHeight, D0 = a.c + a.rb * a.hw + a.ub * kCurbHeight;
      const Vec3 C1 = b.c + b.rb * (b.hw - kCurbWidth) + b.ub * kCurbHeight, D1 = b.c + b.rb * b.hw + b.ub * kCurbHeight;
      curbs.addQuad(C0, C1, D1, D0, uv);
      // The corners run the opposite way round from the left curb's inner face, because this face
      // looks left toward the road.
      curbs.addQuad(C0, C0 - a.ub * kCurbHeight, C1 - b.ub * kCurbHeight, C1, uv);
      collide.addQuad(C0, C1, D1, D0);
      collide.addQuad(C0, C0 - a.ub * kCurbHeight, C1 - b.ub * kCurbHeight, C1);
      // A run's first and last quads are capped.
      const bool first = i == 0 || !edges[i - 1].curbs, last = i + 2 == edges.size() || !edges[i + 2].curbs;
      // With samples 3 to 7 flagged, the curbs span quads 3 to 6, and those two quads get the
      // caps. The caps hold the lengthwise coordinate still, so they show a single row of the
      // texture.
      const Vec2 capUv[4] = {{0, cu0}, {1, cu0}, {1, cu0}, {0, cu0}};
      if (first) {
        curbs.addQuad(A0, B0, B0 - a.ub * kCurbHeight, A0 - a.ub * kCurbHeight, capUv);
        curbs.addQuad(C0, D0, D0 - a.ub * kCurbHeight, C0 - a.ub * kCurbHeight, capUv);
      }
      if (last) {
        curbs.addQuad(B1, A1, A1 - b.ub * kCurbHeight, B1 - b.ub * kCurbHeight, capUv);
        curbs.addQuad(D1, C1, C1 - b.ub * kCurbHeight, D1 - b.ub * kCurbHeight, capUv);
      }
    }
    v = v1;
  }
}

// Concrete pillars from the deck down into the sea, about every 45 m.
void addPillars(const DeckSection& s, MeshBuilder& out) {
  // Starts at the full spacing so that the first sample gets a pillar at once. With samples 5 m
  // apart, pillars stand at samples 0, 9 and 18.
  float since = 45;
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    if (i > 0) since += glm::distance(s.samples[i].position, s.samples[i - 1].position);
    // The last sample is passed over, which keeps pillars off the section's far edge.
    if (since < 45 || i + 1 == s.samples.size()) continue;
    since = 0;
    const Vec3 top = s.samples[i].position - Vec3(0, kDeckThickness, 0);
    // Reaches 2 m below height zero: under a deck at 60 the pillar is 60.8 m tall, from 58.8 down
    // to -2.
    const float h = top.y + 2;
    out.add(*Mesh::cylinder(1.3f, h, 12), glm::translate(Mat4(1), Vec3(top.x, top.y - h * 0.5f, top.z)),
            {0.85f, 0.85f, 0.82f, 1});
  }
}

// Round posts on plinths, banded red and white, with a cap: the gate's
// frame (drawn only; the gate's trigger is the line's).
void gatePosts(MeshBuilder& stands, const Pose& p, float width, float height) {
  // One metre tall, so the vertical scale below is directly the band's height in metres; the mesh
  // is made once and reused for later gates.
  static const auto band = Mesh::cylinder(0.36f, 1, 12);
  for (float s : {-1.0f, 1.0f}) {
    // Post centres stand 0.6 m outside the deck edges, 6.6 m from the middle of a 12 m deck.
    const Vec3 foot = p.position + rightOf(p.heading) * (s * (width * 0.5f + 0.6f));
    stands.add(*Mesh::box({1.0f, 0.5f, 1.0f}), poseMatrix(foot + Vec3(0, 0.25f, 0), p.heading), {0.35f, 0.37f, 0.42f, 1});
    const int bands = 5;
    // The bands share what the half-metre plinth leaves: a 6.5 m post has five bands of 1.2 m, red
    // at the bottom and at the top.
    const float h = (height - 0.5f) / bands;
    for (int k = 0; k < bands; ++k)
      stands.add(*band, poseMatrix(foot + Vec3(0, 0.5f + h * (static_cast<float>(k) + 0.5f), 0), p.heading, {}, {1, h, 1}),
                 k % 2 ? Color{0.95f, 0.95f, 0.95f, 1} : Color{0.85f, 0.15f, 0.12f, 1});
    stands.add(*Mesh::sphere(0.45f, 8), poseMatrix(foot + Vec3(0, height, 0), p.heading), {0.95f, 0.95f, 0.95f, 1});
  }
}

Object* banner(Engine& e, Object* parent, float width, float height, MaterialPtr material, bool newer) {
  Object* b = node(e, parent, "Banner", {0, height, 0});
  // At 13.8 m for a 12 m deck, the board's ends run into the posts on both sides.
  draw(b, Mesh::box({width + 1.8f, 1.3f, 0.35f}), std::move(material));
  // Both choices are held as the base class, so the speeds below are set in one place.
  ScrollingTextures* s = newer ? static_cast<ScrollingTextures*>(b->addComponent<ScrollingTexturesNew>())
                               : b->addComponent<ScrollingTextures>();
  s->horizontalScrollSpeed = 0.25f;
  s->verticalScrollSpeed = 0;
  return b;
}

// Takes the width of the nearest centre-line sample, searching all sections by straight distance
// in space. A layout without samples gives 12, and of equally near samples the first wins.
float widthAt(const LevelLayout& L, Vec3 p) {
  float best = 1e30f, w = 12;
  for (auto& s : L.sections)
    for (auto& t : s.samples) {
      const float d = glm::distance(t.position, p);
      if (d < best) {
        best = d;
        w = t.width;
      }
    }
  return w;
}

// Whether a car arrives on section k through the air: it follows a jump or
// a drop (a turntable's disc meets the next section edge to edge).
bool landsFromAir(const LevelLayout& L, std::size_t k) {
  if (k == 0) return false;
  // Overwritten by each piece on the section before, so the last one in track order decides: a
  // straight followed by a jump counts as a jump.
  PieceKind before = PieceKind::Start;
  for (const Piece& p : L.pieces)
    if (p.section == static_cast<int>(k) - 1) before = p.kind;
  return before == PieceKind::Jump || before == PieceKind::Drop;
}

}  // namespace

Object* buildTrack(Engine& e, const LevelLayout& L) {
  Object* root = e.createObject(L.name);
  auto* info = root->addComponent<TrackLevel>();
  info->number = L.number;
  info->levelName = L.name;
  info->pieces = static_cast<int>(L.pieces.size());
  info->checkpoints = static_cast<int>(L.checkpoints.size());
  info->coins = static_cast<int>(L.coins.size());
  info->boosters = static_cast<int>(L.boosters.size());
  info->obstacles = static_cast<int>(L.obstacles.size());
  info->path = L.path;
  info->opponentPath = L.opponentPath;
  info->pathLoops = L.pathLoops;
  info->pathLength = L.pathLength();
  info->jumps = L.jumps();

  // Static geometry, merged: deck, beams and sides, curbs, pillars, stands.
  MeshBuilder deck, beams, curbs, pillars, stands, rocks;
  Object* track = node(e, root, "Track");
  for (std::size_t i = 0; i < L.sections.size(); ++i) {
    // The drawn meshes are shared by the whole track, but each section gets its own collider. A
    // fresh mesh is needed each time round because meshCollider moves its contents away.
    CollisionMesh cm;
    buildSection(L.sections[i], landsFromAir(L, i), deck, beams, curbs, cm);
    addPillars(L.sections[i], pillars);
    meshCollider(node(e, track, "Deck " + std::to_string(i)), std::move(cm));
  }
  for (const auto& plaza : L.plazas) {
    Object* p = node(e, track, "Plaza", plaza.center);
    auto* c = p->addComponent<BoxCollider>();
    c->size = {plaza.size.x, kDeckThickness, plaza.size.y};
    // Sinks the slab by half its thickness so that its top is at the plaza's given height. The
    // collider is relative to the plaza's node, while the merged mesh below needs the full
    // position.
    c->center = {0, -kDeckThickness * 0.5f, 0};
    c->friction = 0.9f;
    deck.add(*Mesh::box(c->size), glm::translate(Mat4(1), plaza.center + c->center));
    // Nine columns at the middle and at 40% of the size to each side, so 40 m out on a 100 m
    // plaza. They run from height zero up into the slab.
    for (float x : {-0.4f, 0.0f, 0.4f})
      for (float z : {-0.4f, 0.0f, 0.4f})
        pillars.add(*Mesh::cylinder(2, plaza.center.y, 12),
                    glm::translate(Mat4(1), plaza.center + Vec3(x * plaza.size.x, -plaza.center.y * 0.5f, z * plaza.size.y)),
                    {0.85f, 0.85f, 0.82f, 1});
  }
  for (const Pose& r : L.plazaRamps) {
    auto w = Mesh::wedge({8, 2.2f, 12});
    Object* ramp = node(e, track, "Kicker", r.position, r.heading);
    // The drawn wedge is posed into the merged mesh, while the collider keeps the plain wedge
    // vertices and gets the same pose from its node.
    deck.add(*w, poseMatrix(r.position, r.heading));
    CollisionMesh cm;
    cm.vertices = w->vertices;
    for (auto i : w->indices) cm.triangles.push_back(static_cast<int>(i));
    meshCollider(ramp, std::move(cm));
  }

  // Start, cutscene.
  Object* start = node(e, root, "StartPoint", L.start.position, L.start.heading);
  start->setTag("StartPointCarControl");
  trigger(start, {6, 3, 7}, {0, 1.5f, 0});
  info->startPoint = start;
  Object* cut = node(e, root, "Cutscene");
  cut->setTag("cutscene");
  // The offset of -16 runs along world z, so the view is from behind the car only when the start
  // heading is 0. The position must be set before lookAt, which aims from it.
  cut->transform().setLocalPosition(L.start.position + rightOf(L.start.heading) * -14.0f + Vec3(0, 6, -16));
  cut->transform().lookAt(L.start.position + Vec3(0, 1, 0));

  // Checkpoints.
  for (std::size_t i = 0; i < L.checkpoints.size(); ++i) {
    const Pose& p = L.checkpoints[i];
    // Sizes the trigger, banner and posts to the deck at this point, so a gate on a narrow beam is
    // narrow too.
    const float w = widthAt(L, p.position);
    Object* sp = node(e, root, "Savepoint " + std::to_string(i + 1), p.position, p.heading);
    sp->setTag("Savepoint");
    trigger(sp, {w + 1, 5, 2}, {0, 2.5f, 0});
    // A child of the gate, one metre above the deck, so it shares the gate's heading.
    node(e, sp, "RespawnPoint", {0, 1.0f, 0});
    banner(e, sp, w, 5.8f, palette::checkpointBanner(), true);
    gatePosts(stands, p, w, 6.5f);
  }

  // Coins: holder -> [pick-up effect, coin].
  for (std::size_t i = 0; i < L.coins.size(); ++i) {
    Object* holder = node(e, root, "Coin " + std::to_string(i + 1), L.coins[i]);
    // The effect is the coin's sibling, not its child, so hiding the coin need not hide the
    // effect. It starts switched off.
    Object* fx = node(e, holder, "PickupEffect");
    draw(fx, Mesh::sphere(1.1f, 8), palette::sparkle());
    fx->setActive(false);
    Object* coin = node(e, holder, "Coin");
    coin->setTag("Gold");
    auto* sc = coin->addComponent<SphereCollider>();
    // A quarter of a metre more than the drawn coin's radius, so a near miss still touches it.
    sc->radius = 1.0f;
    sc->isTrigger = true;
    Mesh standing;
    // The cylinder is made lying flat, so it is turned to stand on its rim.
    standing.append(*Mesh::cylinder(0.75f, 0.16f, 16), glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0)));
    draw(coin, std::make_shared<Mesh>(standing), palette::coin());
  }

  // Boosters, slow-motion zones, hammer triggers.
  for (std::size_t i = 0; i < L.boosters.size(); ++i) {
    const Booster& b = L.boosters[i];
    Object* o = node(e, root, "Booster " + std::to_string(i + 1), b.pose.position, b.pose.heading);
    // Tilted with the kicker it lies on (a negative turn about x lifts +z).
    o->transform().setLocalRotation(headingRotation(b.pose.heading) *
                                    glm::angleAxis(glm::radians(-b.pitch), Vec3(1, 0, 0)));
    o->setTag("SurfaceBoster");
    // Spans from 0.1 m below the pad's origin to 1.9 m above it. As part of the tilted object, it
    // leans with the kicker.
    trigger(o, {b.width, 2.0f, b.length}, {0, 0.9f, 0});
    // Three centimetres above the deck, so the two flat surfaces don't flicker through each other.
    Object* pad = node(e, o, "Pad", {0, 0.03f, 0});
    draw(pad, Mesh::plane(b.width, b.length), palette::booster());
    pad->addComponent<ScrollingTextures>()->verticalScrollSpeed = 1.2f;
  }
  for (std::size_t i = 0; i < L.slowZones.size(); ++i) {
    const Pose& p = L.slowZones[i];
    Object* o = node(e, root, "SlowMotion " + std::to_string(i + 1), p.position, p.heading);
    o->setTag("lerpcamtrue");
    trigger(o, {widthAt(L, p.position), 6, 3}, {0, 3, 0});
  }
  for (std::size_t i = 0; i < L.hammerTriggers.size(); ++i) {
    const Pose& p = L.hammerTriggers[i];
    Object* o = node(e, root, "HammerTrigger " + std::to_string(i + 1), p.position, p.heading);
    o->setTag("hammertrigger");
    trigger(o, {4, 2, 4}, {0, 1, 0});
  }

  // Loose boxes.
  for (std::size_t i = 0; i < L.cubes.size(); ++i) {
    Object* o = node(e, root, "Cube " + std::to_string(i + 1), L.cubes[i]);
    o->setTag("cube");
    // These boxes move freely, so each has its own body and renderer and stays out of the merged
    // meshes.
    auto* rb = o->addComponent<Rigidbody>();
    rb->mass = 25;
    rb->drag = 0.1f;
    o->addComponent<BoxCollider>()->size = {1.1f, 1.1f, 1.1f};
    draw(o, Mesh::box({1.1f, 1.1f, 1.1f}), palette::crate());
  }

  // Moving obstacles.
  Object* obstacles = node(e, root, "Obstacles");
  for (const Obstacle& o : L.obstacles) buildObstacle(e, obstacles, o, stands);

  // Falls: the sea under everything, rock islands under parts of the track.
  const Vec4 bb = L.bounds();
  // The bounds hold x min, z min, x max and z max in that order, so x pairs with z, and y with w.
  const Vec3 mid((bb.x + bb.z) * 0.5f, -2, (bb.y + bb.w) * 0.5f);
  Object* water = node(e, root, "Water", mid);
  water->setTag("WaterTriggerF");
  // Reaches 400 m past the deck on each side to catch a car that flies wide, and spans heights -5
  // to 1.
  trigger(water, {bb.z - bb.x + 800, 6, bb.w - bb.y + 800}, {0, 0, 0});
  for (std::size_t i = 0; i < L.crashZones.size(); ++i) {
    const Vec3 c = L.crashZones[i];
    Object* o = node(e, root, "CrashZone " + std::to_string(i + 1), {c.x, kRockTop, c.z});
    o->setTag("Crash");
    // Covers heights 24 to 28, around the island's top at 25, and is a little wider than the 60 m
    // rock.
    trigger(o, {64, 4, 64}, {0, 1, 0});
    // The column is 27 m tall and centred at 11.5, so it stands from -2 up to 25.
    rocks.add(*Mesh::cylinder(30, kRockTop + 2, 14), glm::translate(Mat4(1), Vec3(c.x, kRockTop * 0.5f - 1, c.z)),
              {0.55f, 0.5f, 0.45f, 1});
    // Scaling comes before the move, so the sphere flattens about its own centre into a low dome
    // rising 5.5 m above the rock.
    rocks.add(*Mesh::sphere(22, 10), glm::scale(glm::translate(Mat4(1), Vec3(c.x, kRockTop, c.z)), Vec3(1, 0.25f, 1)),
              {0.35f, 0.55f, 0.3f, 1});
  }

  // Finish.
  if (L.number > 0 || L.hasOpponentFinish) {
    const float w = widthAt(L, L.finish.position);
    Object* fin = node(e, root, "FinishLine", L.finish.position, L.finish.heading);
    fin->setTag("finishlinetrig");
    trigger(fin, {w + 2, 7, 2}, {0, 3.5f, 0});
    Object* cam = node(e, fin, "FinishCamera");
    // Set in world space although the camera is a child of the finish line. It stands 16 m past
    // the line and 9 m outside the deck edge, looking back at the arriving car.
    cam->transform().setPosition(L.finish.position + rightOf(L.finish.heading) * (-w * 0.5f - 9) +
                                 forwardOf(L.finish.heading) * 16.0f + Vec3(0, 5, 0));
    cam->transform().lookAt(L.finish.position + Vec3(0, 1, 0));
    banner(e, fin, w, 6.6f, palette::finishBanner(), true);
    Object* line = node(e, fin, "CheckeredLine", {0, 0.03f, 0});
    draw(line, Mesh::plane(w, 1.6f), palette::finishBanner());
    gatePosts(stands, L.finish, w, 7.3f);
    info->finishLine = fin;
    Object* fw = node(e, root, "FireworkPos", L.finish.position + forwardOf(L.finish.heading) * 6.0f + Vec3(0, 10, 0),
                      L.finish.heading);
    info->fireworkPosition = fw;
  } else {
    // A track with neither a level number nor an opponent finish gets no finish line, so its
    // fireworks go above the start.
    info->fireworkPosition = node(e, root, "FireworkPos", L.start.position + Vec3(0, 12, 20));
  }
  if (L.hasOpponentFinish) {
    Object* os = node(e, root, "OpponentStart", L.secondStart.position, L.secondStart.heading);
    info->opponentStart = os;
    // Past the run-out, where a car that kept going after the line ends up.
    const Pose& f = L.finish;
    Object* of = node(e, root, "OpponentFinish", f.position + forwardOf(f.heading) * 82.0f, f.heading);
    of->setTag("MultiPlayerAIFinish");
    // The width is taken at the finish line itself, not at this point 82 m further on.
    trigger(of, {widthAt(L, f.position) + 2, 7, 4}, {0, 3.5f, 0});
    node(e, of, "FinishCamera", {-14, 6, -10});
  }

  // The computer driver's waypoints as objects, in driving order.
  auto waypoints = [&](const char* name, const std::vector<Vec3>& pts) -> Object* {
    // No points means no object, so an absent path reads as null and not as an empty holder.
    if (pts.empty()) return nullptr;
    Object* path = node(e, root, name);
    for (std::size_t i = 0; i < pts.size(); ++i) node(e, path, "Waypoint " + std::to_string(i), pts[i]);
    return path;
  };
  info->waypoints = waypoints("Path", L.path);
  info->opponentWaypoints = waypoints("OpponentPath", L.opponentPath);

  // One renderer per merged static mesh.
  struct Merged {
    const char* name;
    // Points at the builders declared above, so this list must not outlive the function.
    MeshBuilder* mesh;
    MaterialPtr material;
  };
  // Comes after the gates and obstacles because they add their posts to `stands`. Builders that
  // stayed empty, such as the rocks of a track without crash zones, get no object.
  for (const Merged& m : {Merged{"DeckSurface", &deck, palette::deck()}, Merged{"DeckFrame", &beams, palette::beam()},
                          Merged{"Curbs", &curbs, palette::curb()}, Merged{"Pillars", &pillars, palette::concrete()},
                          Merged{"Stands", &stands, palette::steel()}, Merged{"Rocks", &rocks, palette::rock()}})
    if (!m.mesh->empty()) draw(node(e, track, m.name), m.mesh->finish(), m.material);
  // The thickness is passed in because the constant is private to this file.
  dressTrack(e, root, L, kDeckThickness);
  return root;
}

}  // namespace content
