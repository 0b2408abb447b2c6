/*
 * Builds one moving obstacle from its layout entry. The root object sits at the pivot and takes
 * the animator component by name, then a kinematic body. The shape's case then adds colliders and
 * fills a single look mesh in the root's coordinates, which is dressed and given one renderer at
 * the end. Posts and beams go to the caller's `stands` builder instead, so they stay still while
 * the root turns.
 */
#include "content/levels/ObstacleBuilder.h"

#include <string>

#include "Animations/Scripts/ObstacleRotator.h"
#include "Animations/Scripts/tyremovanimlvl13.h"
#include "content/levels/Palette.h"
#include "content/levels/TrackDressing.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using namespace sky;

namespace {

Mat4 rotZ(float deg) { return glm::rotate(Mat4(1), glm::radians(deg), Vec3(0, 0, 1)); }
Mat4 rotX(float deg) { return glm::rotate(Mat4(1), glm::radians(deg), Vec3(1, 0, 0)); }
Mat4 at(Vec3 p) { return glm::translate(Mat4(1), p); }

// A solid box part of a moving obstacle: its collider on a child posed by
// `local` (rotation and translation only), its look merged into `look`.
void boxPart(Engine& e, Object* root, MeshBuilder& look, const Mat4& local, Vec3 size, Color tint) {
  look.add(*Mesh::box(size), local, tint);
  Object* part = e.createObject("Part", root);
  // Column 3 of the matrix is its translation. The quaternion is read from the upper 3x3, which
  // gives a true pose only while that part is a pure rotation.
  part->transform().setLocalPosition(Vec3(local[3]));
  part->transform().setLocalRotation(glm::quat_cast(glm::mat3(local)));
  part->addComponent<BoxCollider>()->size = size;
}

void ballPart(Engine& e, Object* root, MeshBuilder& look, Vec3 p, float r, Color tint) {
  look.add(*Mesh::sphere(r, 12), at(p), tint);
  Object* part = e.createObject("Ball", root);
  part->transform().setLocalPosition(p);
  part->addComponent<SphereCollider>()->radius = r;
}

// The collider sits on the root itself, not on a child, so the mesh must already be in the root's
// coordinates.
void convexPart(Object* root, const Mesh& m) {
  auto* c = root->addComponent<MeshCollider>();
  c->convex = true;
  c->vertices = m.vertices;
}

// Fans get three blades, the rest two arms; more would leave the car no
// moment to pass under.
int armsFor(std::string_view component) { return component.find("fan") != std::string_view::npos ? 3 : 2; }

// Posts either side of the deck and a beam behind the turning disc, so a
// spinner hangs from a gantry that its arms never cross.
void gantry(MeshBuilder& stands, const Obstacle& o, float height, float behind) {
  // Brings the origin down from the pivot to the deck, so the heights below count from the deck
  // top.
  const Mat4 base = poseMatrix(o.position - Vec3(0, height, 0), o.heading);
  // On a 12 m deck the post centres stand 6.8 m out, which leaves 0.5 m between the deck edge and
  // a post's inner face.
  const float half = o.trackWidth * 0.5f + 0.8f;
  for (float s : {-1.0f, 1.0f})
    stands.add(*Mesh::box({0.6f, height + 0.4f, 0.6f}), base * at({s * half, (height + 0.4f) * 0.5f, behind}),
               {0.9f, 0.9f, 0.95f, 1});
  stands.add(*Mesh::box({2 * half + 0.6f, 0.6f, 0.6f}), base * at({0, height, behind}), {0.9f, 0.9f, 0.95f, 1});
  // A strut from the pivot's plane back to the beam; at zero distance it would be a box without
  // depth.
  if (behind != 0) stands.add(*Mesh::box({0.4f, 0.4f, behind}), base * at({0, height, behind * 0.5f}), {0.6f, 0.6f, 0.65f, 1});
}

}  // namespace

Object* buildObstacle(Engine& e, Object* parent, const Obstacle& o, MeshBuilder& stands) {
  Object* root = e.createObject(std::string(obstacleShapeName(o.shape)) + " " + o.component, parent);
  root->transform().setLocalPosition(o.position);
  // The tyre stays unturned because its travel bounds are x values, and its axle is laid along z
  // below to roll that way.
  if (o.shape != ObstacleShape::Tyre) root->transform().setLocalRotation(headingRotation(o.heading));
  Component* mover = root->addComponent(o.component);
  // An unknown name leaves a bare object at the pivot, with no body, collider, mesh or stands, and
  // the rest of the level still gets built.
  if (!mover) {
    logError("obstacle animator '" + o.component + "' is not a known component");
    return root;
  }
  if (auto* r = dynamic_cast<ObstacleRotator*>(mover)) {
    // A Fixed rotator keeps the speed it came with; the other kinds take the layout's.
    if (r->row().kind != RotatorKind::Fixed) r->speed = o.speed;
    // Where the axis can be set, the shape decides it: a roller turns about the line across the
    // track, a sweeper about the vertical, the rest about the line along the track.
    if (r->row().axisIsField)
      r->axis = o.shape == ObstacleShape::Roller    ? RotatorAxis::X
                : o.shape == ObstacleShape::Sweeper ? RotatorAxis::Y
                                                    : RotatorAxis::Z;
  }
  auto* body = root->addComponent<Rigidbody>();
  body->isKinematic = true;
  body->mass = 500;

  MeshBuilder look;
  int arms = 0;
  MaterialPtr material = palette::obstacleRed();
  const Color white{1, 1, 1, 1};
  switch (o.shape) {
    case ObstacleShape::Spinner:
    case ObstacleShape::Propeller: {
      const bool prop = o.shape == ObstacleShape::Propeller;
      arms = prop ? 3 : armsFor(o.component);
      const bool balls = o.component.find("ball") != std::string::npos;
      const Vec3 armSize = prop ? Vec3(1.3f, o.reach, 0.15f) : Vec3(0.6f, o.reach, 0.6f);
      for (int i = 0; i < arms; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(arms);
        // The shift is applied first and the turn second, so an arm's inner end stays on the
        // pivot. Three arms stand at 0, 120 and 240 degrees.
        boxPart(e, root, look, rotZ(a) * at({0, o.reach * 0.5f, 0}), armSize, white);
        // The 1 in the fourth component makes this a point; the ball's centre lands on the arm's
        // tip.
        if (balls) ballPart(e, root, look, Vec3(rotZ(a) * Vec4(0, o.reach, 0, 1)), 1.0f, {0.7f, 0.7f, 0.75f, 1});
      }
      look.add(*Mesh::cylinder(0.7f, 0.8f, 12), rotX(90), {0.3f, 0.3f, 0.35f, 1});
      // A pivot at 66 over a deck at 60 gives a 6 m gantry. Its beam starts 1.2 m down the track,
      // clear of arms that reach only 0.3 m that way.
      gantry(stands, o, o.position.y - o.deckHeight, 1.5f);
      material = prop ? palette::obstacleBlue() : balls ? palette::obstacleMetal() : palette::obstacleOrange();
      break;
    }
    case ObstacleShape::Hammer: {
      // Modelled standing up from the pivot; where the head hangs or swings is left to the
      // animator's rotation.
      boxPart(e, root, look, at({0, o.reach * 0.5f, 0}), {0.5f, o.reach, 0.5f}, {0.6f, 0.4f, 0.25f, 1});
      boxPart(e, root, look, at({0, o.reach, 0}), {2.6f, 1.5f, 1.6f}, {0.55f, 0.55f, 0.6f, 1});
      look.add(*Mesh::cylinder(0.6f, 0.8f, 12), rotX(90), {0.3f, 0.3f, 0.35f, 1});
      gantry(stands, o, o.position.y - o.deckHeight, 1.5f);
      material = palette::obstacleMetal();
      break;
    }
    case ObstacleShape::Sweeper: {
      boxPart(e, root, look, at({0, 1.2f, 0}), {0.7f, 2.4f, 0.7f}, {0.35f, 0.35f, 0.4f, 1});
      const bool balls = o.component.find("ball") != std::string::npos;
      for (float s : {-1.0f, 1.0f}) {
        // The bar is 0.7 m thick and centred 0.35 m above `clearance`, so its underside is exactly
        // that far above the pivot: 2 gives a bar from 2.0 to 2.7 m.
        boxPart(e, root, look, at({s * o.reach * 0.5f, o.clearance + 0.35f, 0}), {o.reach, 0.7f, 0.45f}, white);
        if (balls) ballPart(e, root, look, {s * o.reach, o.clearance + 0.6f, 0}, 0.8f, {0.7f, 0.7f, 0.75f, 1});
      }
      material = balls ? palette::obstacleMetal() : palette::hazard();
      break;
    }
    case ObstacleShape::Roller: {
      // The paddles cover 80% of the deck: 9.6 m of 12, leaving 1.2 m free on either side.
      const float span = o.trackWidth * 0.8f;
      for (int i = 0; i < 2; ++i)
        boxPart(e, root, look, rotX(180.0f * static_cast<float>(i)) * at({0, o.reach * 0.5f, 0}),
                {span, o.reach, 0.35f}, white);
      // Laid across the track, the axle is 13.6 m long on a 12 m deck and so ends at the centres
      // of the two posts, which need no beam.
      look.add(*Mesh::cylinder(0.5f, o.trackWidth + 1.6f, 12), rotZ(90), {0.3f, 0.3f, 0.35f, 1});
      const float h = o.position.y - o.deckHeight;
      const Mat4 base = poseMatrix(o.position - Vec3(0, h, 0), o.heading);
      const float half = o.trackWidth * 0.5f + 0.8f;
      for (float s : {-1.0f, 1.0f})
        stands.add(*Mesh::box({0.7f, h, 0.7f}), base * at({s * half, h * 0.5f, 0}), {0.9f, 0.9f, 0.95f, 1});
      material = palette::obstacleOrange();
      break;
    }
    case ObstacleShape::RotatingBox:
      boxPart(e, root, look, Mat4(1), {1.6f, 2.8f, 1.6f}, white);
      material = palette::obstacleBlue();
      break;
    case ObstacleShape::Tyre: {
      // The cast is unchecked: a layout entry of this shape must name this component.
      auto* t = static_cast<tyremovanimlvl13*>(mover);
      t->speed = o.step;
      t->startingpoint = o.startX;
      t->endingpoint = o.endX;
      t->z_angle = o.roll;
      auto tyre = Mesh::cylinder(o.reach, 1.2f, 20);
      Mesh rolled;
      rolled.append(*tyre, rotX(90));
      look.add(rolled, Mat4(1), white);
      // The hub is 0.1 m wider than the tyre so that it shows on both sides; it is drawn only.
      look.add(*Mesh::cylinder(o.reach * 0.55f, 1.3f, 12), rotX(90), {0.7f, 0.7f, 0.72f, 1});
      convexPart(root, rolled);
      material = palette::tyre();
      break;
    }
    case ObstacleShape::Turntable: {
      Mesh disc;
      // Lowered by half its thickness so that the top is level with the pivot and meets the deck
      // around it.
      disc.append(*Mesh::cylinder(o.reach, 1.0f, 28), at({0, -0.5f, 0}));
      look.add(disc, Mat4(1), white);
      // The stripe's top is 4.5 cm above the disc, so the two surfaces don't flicker; it has no
      // collider.
      look.add(*Mesh::box({o.reach * 1.6f, 0.05f, 0.8f}), at({0, 0.02f, 0}), {1, 0.85f, 0.1f, 1});
      convexPart(root, disc);
      material = palette::concrete();
      break;
    }
  }
  // Must come after the switch, which sets `arms` and the material, and before finish() takes the
  // mesh. `arms` stays 0 for shapes other than spinners and propellers.
  dressObstacle(o, arms, material->mainTexture.empty(), look);
  auto* r = root->addComponent<MeshRenderer>();
  r->mesh = look.finish();
  r->setSharedMaterial(material);
  return root;
}

}  // namespace content
