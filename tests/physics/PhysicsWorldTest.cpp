// The physics layer on small fixtures: queries, contacts, body modes,
// forces, and stepping in scaled time.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "physics/PhysicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace sky {
namespace {

using testkit::ContactLog;
using testkit::runFrames;
using testkit::runSeconds;

// Exercises the physics layer through a real Engine: tests set up objects inside engine.build or a
// registered scene, then query at once or advance time with runFrames, runSeconds or engine.tick.
// The box and ball helpers give objects a known pose, size and tag, so expected distances and
// times follow from simple arithmetic. ContactLog components record what an object hears, and
// LogCapture records what the engine reports. Static Physics calls name no engine, while
// PhysicsWorld::of picks the world of a given one. Loops over cases build a new engine per case so
// that no velocity or contact carries over.
Object* box(Engine& e, const std::string& name, Vec3 at, Vec3 size, const std::string& tag = "Untagged") {
  Object* o = e.createObject(name);
  o->setTag(tag);
  o->transform().setPosition(at);
  o->addComponent<BoxCollider>()->size = size;
  return o;
}

// A dynamic ball; floating unless `gravity`.
Rigidbody* ball(Engine& e, const std::string& name, Vec3 at, bool gravity = false, float radius = 0.5f) {
  Object* o = e.createObject(name);
  // The tag repeats the name, which is what lets a ContactLog on the other side count this ball as
  // "Ball" or "Mover".
  o->setTag(name);
  o->transform().setPosition(at);
  o->addComponent<SphereCollider>()->radius = radius;
  auto* rb = o->addComponent<Rigidbody>();
  // A body falls unless told otherwise, as the crate given a bare Rigidbody at run time shows, so
  // tests that compute exact velocities need gravity switched off here.
  rb->useGravity = gravity;
  return rb;
}

class Rotator : public Component {
 public:
  float degreesPerSecond = 90;

 protected:
  // Scaled by the frame's deltaTime, so the turn depends on elapsed time and not on frame rate: at
  // 60 fps and 90 degrees per second one tick turns 1.5 degrees.
  void update() override { transform().rotate(Vec3(0, 1, 0), degreesPerSecond * engine().time().deltaTime); }
};

// Fails on every trigger entry it hears. The text of its exception is what the trigger test looks
// for in the captured log.
class Thrower : public Component {
 protected:
  void onTriggerEnter(const Contact&) override { throw std::runtime_error("boom"); }
};

// Takes over the log sink while it is in scope and keeps warnings and worse. The installed
// callback holds this object's address, so the object must stay where it was constructed until it
// is destroyed.
class LogCapture {
 public:
  LogCapture() {
    previous_ = setLogSink([this](LogLevel level, std::string_view m) {
      // The message arrives as a view, so its text is copied into a string that can be read after
      // the logging call has returned.
      if (level >= LogLevel::Warning) messages.emplace_back(m);
    });
  }
  // Puts back the sink that was active before, so captures must end in the reverse order of their
  // creation.
  ~LogCapture() { setLogSink(previous_); }
  bool contains(const std::string& part) const {
    for (const auto& m : messages)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> messages;

 private:
  LogSink previous_;
};

// The boxes along Z are lined up so that a wrong rule picks a wrong object: the trigger covers z
// 1.5 to 2.5, Near starts at 4.5 and Far at 9.5.
TEST(PhysicsWorld, RaycastReturnsTheFirstColliderAlongTheRay) {
  Engine engine;
  Object *near = nullptr, *far = nullptr, *volume = nullptr, *masked = nullptr;
  Rigidbody* car = nullptr;
  engine.build([&] {
    volume = box(engine, "Volume", {0, 0, 2}, {1, 1, 1});
    volume->getComponent<BoxCollider>()->isTrigger = true;
    near = box(engine, "Near", {0, 0, 5}, {1, 1, 1});
    far = box(engine, "Far", {0, 0, 10}, {1, 1, 1});
    masked = box(engine, "Masked", {0, 5, 3}, {1, 1, 1});
    masked->setLayer(3);
    // A body made of two boxes side by side along X.
    Object* root = engine.createObject("Car");
    root->transform().setPosition({10, 0, 0});
    // The body sits on the root and the colliders on its children, so a hit's object and its
    // rigidbody are different things to check.
    car = root->addComponent<Rigidbody>();
    car->useGravity = false;
    for (float x : {-1.0f, 1.0f}) {
      Object* part = engine.createObject(x < 0 ? "LeftPart" : "RightPart", root);
      part->transform().setLocalPosition({x, 0, 0});
      part->addComponent<BoxCollider>();
    }
  });

  RaycastHit hit;
  // The direction has length 2, yet the distance must come back as 4.5 and not 2.25, so it is
  // measured in world units whatever the vector's length. No tick has run yet: queries must see
  // the scene as soon as it is built.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(hit.object(), near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  // Near has a collider but no Rigidbody, so there is no body to report.
  EXPECT_EQ(hit.rigidbody, nullptr);

  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, kAllLayers, true));
  EXPECT_EQ(hit.object(), volume) << "triggers are hit only when asked";

  // The reach of 4 ends before Near's face at 4.5. The trigger at 1.5 is within reach, so this
  // also shows that the short form leaves triggers out.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "short of the first box";
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0})) << "no direction";

  ASSERT_TRUE(Physics::raycast({0, 10, 3}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object(), masked);
  // Bit n of the mask admits layer n. Clearing bit 3 removes the layer of Masked and leaves the
  // other layers in.
  EXPECT_FALSE(Physics::raycast({0, 10, 3}, {0, -1, 0}, hit, Physics::kInfinity, ~(1 << 3)));

  // The parts stand at world x 9 and 11, one unit either side of the root at 10, so a ray down at
  // x 11 meets the right one.
  ASSERT_TRUE(Physics::raycast({11, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object()->name(), "RightPart") << "the part of a body that was hit";
  EXPECT_EQ(hit.rigidbody, car);

  // No tick separates the switch from the next ray, so enabling and disabling must reach the query
  // world at once.
  near->getComponent<BoxCollider>()->setEnabled(false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object(), far) << "a switched-off collider is out of the world";
  near->getComponent<BoxCollider>()->setEnabled(true);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object(), near);
}

// Entries are counted on both objects, because each side gets its own callback carrying the tag of
// the other one.
TEST(PhysicsWorld, TriggerReportsEnterOncePerEntryToBothSidesWithTheirTags) {
  Engine engine;
  Rigidbody* rb = nullptr;
  ContactLog *ballLog = nullptr, *volumeLog = nullptr;
  engine.build([&] {
    Object* volume = box(engine, "Checkpoint", {0, 0, 0}, {2, 2, 2}, "Savepoint");
    volume->getComponent<BoxCollider>()->isTrigger = true;
    volumeLog = volume->addComponent<ContactLog>();
    volume->addComponent<Thrower>();  // a failing listener must not stop the others
    rb = ball(engine, "Ball", {0, 0, -5});
    ballLog = rb->object().addComponent<ContactLog>();
  });
  LogCapture logs;
  // The centre travels from z -5 to about 0 in half a second. With radius 0.5 the ball first
  // touches the volume's face at z -1 when its centre passes -1.5, after 0.35 s.
  rb->setVelocity({0, 0, 10});
  runSeconds(engine, 0.5);  // now inside
  EXPECT_EQ(ballLog->count(true, "Savepoint"), 1);
  EXPECT_EQ(volumeLog->count(true, "Ball"), 1);
  EXPECT_TRUE(logs.contains("boom")) << "the exception is logged";

  rb->setVelocity({0, 0, 0});
  runSeconds(engine, 1);  // resting inside: no new entry
  EXPECT_EQ(ballLog->count(true, "Savepoint"), 1);

  // From 0 the ball moves to about z 10, well clear of the volume, whose contact ends at 1.5.
  // Coming back from there is a fresh entry, and 1.5 s at speed 10 carries it through to about -5.
  rb->setVelocity({0, 0, 10});
  runSeconds(engine, 1);  // out the far side
  rb->setVelocity({0, 0, -10});
  runSeconds(engine, 1.5);  // back through and out
  EXPECT_EQ(ballLog->count(true, "Savepoint"), 2);
  EXPECT_EQ(volumeLog->count(true, "Ball"), 2);
  EXPECT_EQ(ballLog->count(false, "Savepoint"), 0) << "a trigger never reports a collision";
  EXPECT_LT(rb->transform().position().z, -1) << "and never blocks";
}

TEST(PhysicsWorld, CollisionReportsTheOtherObjectsTagOnce) {
  Engine engine;
  Rigidbody *mover = nullptr, *cube = nullptr;
  ContactLog *moverLog = nullptr, *cubeLog = nullptr;
  engine.build([&] {
    mover = ball(engine, "Mover", {0, 0, -3});
    moverLog = mover->object().addComponent<ContactLog>();
    Object* c = box(engine, "Cube", {0, 0, 0}, {1, 1, 1}, "cube");
    cube = c->addComponent<Rigidbody>();
    cube->useGravity = false;
    cubeLog = c->addComponent<ContactLog>();
  });
  // The surfaces meet when the ball's centre reaches z -1: 2 m at speed 5, so after 0.4 s. The
  // rest of the 1.5 s gives a repeated report time to show up.
  mover->setVelocity({0, 0, 5});
  runSeconds(engine, 1.5);
  EXPECT_EQ(moverLog->count(false, "cube"), 1);
  // An ASSERT, because the next lines read entries[0], which does not exist if nothing was
  // recorded.
  ASSERT_EQ(cubeLog->count(false, "Mover"), 1);
  EXPECT_EQ(cubeLog->entries[0].other, &mover->object());
  // The mover comes from negative z, so from it toward the cube is +z. The mover's own entry must
  // hold the opposite direction.
  EXPECT_GT(cubeLog->entries[0].normal.z, 0.5f) << "the normal points from the other toward the listener";
  EXPECT_LT(moverLog->entries[0].normal.z, -0.5f);
  // The cube has no gravity and was given no velocity, so any speed along z came from the
  // collision.
  EXPECT_GT(cube->velocity().z, 0.5f) << "the hit pushed the cube";
}

TEST(PhysicsWorld, KinematicBodyStopsWhereItIsAndStartsFromRestWhenReleased) {
  Engine engine;
  Rigidbody* rb = nullptr;
  engine.build([&] { rb = ball(engine, "Slider", {0, 0, 0}); });
  rb->setVelocity({10, 0, 0});
  runSeconds(engine, 0.5);
  rb->isKinematic = true;
  // Taken before the next tick. The later comparisons are exact, so a kinematic body may not drift
  // by even a rounding error.
  const Vec3 stopped = rb->transform().position();
  EXPECT_GT(stopped.x, 4);
  runSeconds(engine, 1);
  EXPECT_EQ(rb->transform().position(), stopped);
  EXPECT_NEAR(glm::length(rb->velocity()), 0, 1e-4f);
  rb->addForce({0, 0, 1000}, ForceMode::Impulse);  // ignored while kinematic
  runSeconds(engine, 0.2);
  EXPECT_EQ(rb->transform().position(), stopped);

  // Neither the earlier speed of 10 nor the impulse given meanwhile may come back. The old speed
  // alone would carry the body 5 m in the half second that follows.
  rb->isKinematic = false;
  runSeconds(engine, 0.5);
  EXPECT_NEAR(glm::length(rb->transform().position() - stopped), 0, 1e-3f) << "no velocity left over";
}

TEST(PhysicsWorld, ForceModesChangeVelocityByTheirOwnRules) {
  // Force waits for the step and divides by mass: 10 / 2 * 0.02 = 0.1. Acceleration waits too but
  // ignores mass: 10 * 0.02 = 0.2. Impulse acts at once and divides by mass, 10 / 2 = 5, and
  // VelocityChange acts at once without it, giving 10.
  struct Case {
    ForceMode mode;
    float afterCall;  // x velocity right after the call
    float afterStep;  // x velocity after one 0.02 s step
  };
  // Mass 2, a push of 10 along x.
  const Case cases[] = {
      {ForceMode::Force, 0, 0.1f},
      {ForceMode::Acceleration, 0, 0.2f},
      {ForceMode::Impulse, 5, 5},
      {ForceMode::VelocityChange, 10, 10},
  };
  for (const Case& c : cases) {
    Engine engine;
    Rigidbody* rb = nullptr;
    engine.build([&] {
      rb = ball(engine, "Body", {0, 0, 0});
      rb->mass = 2;
    });
    rb->addForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(rb->velocity().x, c.afterCall, 1e-4f) << static_cast<int>(c.mode);
    engine.tick(0.02f);
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST(PhysicsWorld, DragScalesVelocityByOneOverOnePlusDragTimesStep) {
  Engine engine;
  Rigidbody* rb = nullptr;
  engine.build([&] {
    rb = ball(engine, "Body", {0, 0, 0});
    rb->drag = 4;
    rb->angularDrag = 0;
  });
  rb->setVelocity({10, 0, 0});
  engine.tick(0.02f);
  // The result is 10 / 1.08, about 9.259. The other common rule, multiplying by 1 - drag * step,
  // would give 9.2, far outside the tolerance, so this pins down the formula and not just the
  // slowing.
  EXPECT_NEAR(rb->velocity().x, 10 / (1 + 4 * 0.02f), 1e-3f);
}

TEST(PhysicsWorld, ExplosionPushesAwayWithRadiusFalloff) {
  // Strength falls off as 1 - distance / radius. At distance 2 of 10 that leaves 80, and a Force
  // spread over one 0.02 s step adds 1.6. At distance 5 an impulse keeps 50 and points from the
  // centre to the body, here along -z.
  struct Case {
    Vec3 centre;
    ForceMode mode;
    Vec3 velocity;  // after one step, mass 1
  };
  // Force 100, radius 10; the body's centre is at the origin.
  const Case cases[] = {
      {{-2, 0, 0}, ForceMode::Force, {100 * 0.8f * 0.02f, 0, 0}},
      {{0, 0, 5}, ForceMode::Impulse, {0, 0, -100 * 0.5f}},
      {{-20, 0, 0}, ForceMode::Impulse, {0, 0, 0}},         // out of reach
      {{0, 0, 0}, ForceMode::Impulse, {0, 100, 0}},         // at the centre: straight up
  };
  for (const Case& c : cases) {
    Engine engine;
    Rigidbody* rb = nullptr;
    engine.build([&] { rb = ball(engine, "Body", {0, 0, 0}); });
    rb->addExplosionForce(100, c.centre, 10, 0, c.mode);
    // The Force case changes the velocity during a step, so the velocity is read after one for all
    // the modes.
    engine.tick(0.02f);
    const Vec3 v = rb->velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.centre.x << "," << c.centre.z;
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.centre.x << "," << c.centre.z;
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3f) << c.centre.x << "," << c.centre.z;
  }
}

TEST(PhysicsWorld, RotatingKinematicObstaclePushesADynamicBody) {
  Engine engine;
  Rigidbody* crate = nullptr;
  engine.build([&] {
    box(engine, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    // The paddle reaches 4 m from its axis, past the crate at x 2.5. Its face is at z 0.15 and the
    // crate begins at z 0.5, so they start apart and the crate moves only if the turning paddle
    // reaches it.
    Object* paddle = box(engine, "Paddle", {0, 0.5f, 0}, {8, 1, 0.3f});
    // No velocity is ever set on this body. Rotator turns its transform, and the physics has to
    // make a push out of that change of pose.
    paddle->addComponent<Rigidbody>()->isKinematic = true;
    paddle->addComponent<Rotator>();
    Object* c = box(engine, "Crate", {2.5f, 0.5f, 1.0f}, {1, 1, 1});
    crate = c->addComponent<Rigidbody>();
    crate->mass = 5;
  });
  const Vec3 start = crate->transform().position();
  // At 90 degrees per second this is half a turn, enough for an arm to sweep the whole side on
  // which the crate stands.
  runSeconds(engine, 2);
  EXPECT_GT(glm::length(crate->transform().position() - start), 1) << "the paddle swept the crate along";
  // A crate resting on the floor has its centre at 0.5; a much lower one would have been forced
  // into the floor.
  EXPECT_GT(crate->transform().position().y, 0.3f) << "pushed, not pressed through the floor";
}

TEST(PhysicsWorld, DynamicBodiesWriteTheirPoseAndSettingTheTransformTeleports) {
  Engine engine;
  Rigidbody* rb = nullptr;
  engine.build([&] {
    box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    rb = ball(engine, "Ball", {0, 3, 0}, true);
  });
  runSeconds(engine, 2);
  // The floor's top is at y 0 and the radius is 0.5, so a resting ball has its centre at 0.5.
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f) << "resting on the floor";

  rb->useGravity = false;
  rb->setVelocity({1, 0, 0});
  rb->transform().setPosition({100, 5, 0});
  engine.tick(0.02f);
  // The step must begin from the pose just assigned: 100 + 1 * 0.02 = 100.02. If the world wrote
  // its own old pose over the transform, x would stay near 0.
  EXPECT_NEAR(rb->transform().position().x, 100.02f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f) << "the velocity is kept";
}

// Only what moved is placed again before a step; "moved" includes a parent
// or grandparent moving while the collider's own local pose stays put.
TEST(PhysicsWorld, CollidersAndKinematicBodiesFollowTheirParentsMoves) {
  Engine engine;
  Object *rig = nullptr, *arm = nullptr, *still = nullptr;
  engine.build([&] {
    rig = engine.createObject("Rig");
    arm = engine.createObject("Arm", rig);
    arm->transform().setLocalPosition({0, 0, 10});
    Object* wall = box(engine, "Wall", {0, 0, 0}, {4, 4, 1}, "Wall");
    // Passing false keeps the local pose, so the wall's local origin lands on the arm at world z
    // 10 instead of staying at the world origin.
    wall->setParent(arm, false);
    Object* paddle = box(engine, "Paddle", {0, 0, 0}, {1, 1, 1}, "Paddle");
    paddle->setParent(arm, false);
    // Raised by 5 so that rays at y 0 and y 5 meet the wall and the paddle separately; the wall
    // ends at y 2.
    paddle->transform().setLocalPosition({0, 5, 0});
    paddle->addComponent<Rigidbody>()->isKinematic = true;
    still = box(engine, "Still", {50, 0, 0}, {1, 1, 1}, "Still");
  });
  PhysicsWorld& world = PhysicsWorld::of(engine);
  // Names what a ray from z -30 along +z meets first, with the rounded z of the hit. The boxes are
  // 1 thick and lround rounds halves away from zero, so a front face at 9.5 reads as 10 and one at
  // -0.5 as -1.
  auto hitAlongZ = [&](float x, float y) -> std::string {
    RaycastHit hit;
    if (!world.raycast({x, y, -30}, {0, 0, 1}, 100, hit)) return "nothing";
    return hit.object()->tag() + " at z " + std::to_string(static_cast<int>(std::lround(hit.point.z)));
  };
  engine.tick(0.02f);
  EXPECT_EQ(hitAlongZ(0, 0), "Wall at z 10");
  EXPECT_EQ(hitAlongZ(0, 5), "Paddle at z 10");
  EXPECT_EQ(hitAlongZ(50, 0), "Still at z -1");

  // The grandparent moves; neither collider's own transform is touched.
  rig->transform().setPosition({20, 0, 0});
  engine.tick(0.02f);
  EXPECT_EQ(hitAlongZ(0, 0), "nothing") << "the wall left with its rig";
  EXPECT_EQ(hitAlongZ(20, 0), "Wall at z 10");
  EXPECT_EQ(hitAlongZ(20, 5), "Paddle at z 10") << "the kinematic body rode along";

  // The parent turns a quarter about the rig: the arm now points along +X.
  rig->transform().rotate(Vec3(0, 1, 0), 90, Space::World);
  engine.tick(0.02f);
  EXPECT_EQ(hitAlongZ(20, 0), "nothing");
  RaycastHit hit;
  ASSERT_TRUE(world.raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_EQ(hit.object()->tag(), "Wall");
  // The rig stands at x 20 and the arm is 10 long, so the wall's centre is at x 30 and its near
  // face at 29.5.
  EXPECT_NEAR(hit.point.x, 29.5f, 0.05f);

  // A move back to exactly where it was is a move too.
  rig->transform().setPositionAndRotation({0, 0, 0}, identityQuat());
  engine.tick(0.02f);
  EXPECT_EQ(hitAlongZ(0, 0), "Wall at z 10");
  EXPECT_EQ(hitAlongZ(50, 0), "Still at z -1") << "what never moved stays";

  // Re-parenting under a moved object moves the collider with it.
  Object* carrier = engine.createObject("Carrier");
  carrier->transform().setPosition({-40, 0, 0});
  still->setParent(carrier, false);
  engine.tick(0.02f);
  EXPECT_EQ(hitAlongZ(50, 0), "nothing");
  EXPECT_EQ(hitAlongZ(10, 0), "Still at z -1") << "its local 50 m from the carrier at -40";
}

TEST(PhysicsWorld, SwitchingCollidersAndAddingBodiesAtRunTime) {
  Engine engine;
  Object *floor = nullptr, *crate = nullptr;
  Rigidbody* falling = nullptr;
  engine.build([&] {
    floor = box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    falling = ball(engine, "Ball", {0, 2, 0}, true);
    crate = box(engine, "Crate", {5, 3, 0}, {1, 1, 1});
  });
  runSeconds(engine, 1.5);
  EXPECT_NEAR(falling->transform().position().y, 0.5f, 0.05f);

  // The ball is already at rest, so it has to start moving again although nothing has touched it.
  floor->getComponent<BoxCollider>()->setEnabled(false);
  runSeconds(engine, 1);
  EXPECT_LT(falling->transform().position().y, -2) << "fell through the switched-off floor";

  // The crate hung in the air as a static collider; a body makes it fall.
  runSeconds(engine, 0.5);
  // Compared exactly: a collider without a body must not have its transform written by the
  // simulation.
  EXPECT_EQ(crate->transform().position().y, 3);
  // The collider is already in the world as a static one, so adding the body has to turn that same
  // collider into a moving one.
  crate->addComponent<Rigidbody>();
  runSeconds(engine, 0.5);
  EXPECT_LT(crate->transform().position().y, 2.2f);
}

TEST(PhysicsWorld, MeshCollidersFromVertexLists) {
  Engine engine;
  Rigidbody* rb = nullptr;
  Object* broken = nullptr;
  // Installed before the build, so that a complaint made while the broken mesh is being set up is
  // caught as well.
  LogCapture logs;
  engine.build([&] {
    Object* ground = engine.createObject("Ground");
    auto* mesh = ground->addComponent<MeshCollider>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Two triangles make the 20 by 20 square, both wound so that the cross product of their edges
    // points up, toward the falling ball.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    broken = engine.createObject("Broken");
    broken->transform().setPosition({30, 0, 0});
    auto* bad = broken->addComponent<MeshCollider>();
    bad->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
    // Index 7 refers past the three vertices, so this mesh must be refused as a whole: the ray
    // below finds nothing there.
    bad->triangles = {0, 1, 7};
    rb = ball(engine, "Ball", {0, 2, 0}, true);
  });
  EXPECT_FALSE(Physics::raycast({30, 5, 0}, {0, -1, 0}, 10.0f));
  EXPECT_TRUE(logs.contains("Broken (MeshCollider)")) << "bad data is reported with the object's name";
  runSeconds(engine, 1.5);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f) << "rests on the triangle mesh";

  // A convex hull: a wedge whose top slopes from 0 to 2 m over 4 m.
  Object* wedge = nullptr;
  engine.build([&] {
    wedge = engine.createObject("Wedge");
    wedge->transform().setPosition({0, 0, 20});
    auto* hull = wedge->addComponent<MeshCollider>();
    hull->convex = true;
    hull->vertices = {{-1, 0, 0}, {1, 0, 0}, {-1, 0, 4}, {1, 0, 4}, {-1, 2, 4}, {1, 2, 4}};
  });
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 5, 23}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object(), wedge);
  // The ray comes down at z 23, 3 m into a wedge that starts at z 20 and rises 2 m over 4 m, so it
  // meets the slope at 3 * 2 / 4 = 1.5.
  EXPECT_NEAR(hit.point.y, 1.5f, 0.05f);
}

TEST(PhysicsWorld, IgnoredLayersDoNotCollide) {
  Engine engine;
  Rigidbody* rb = nullptr;
  engine.build([&] {
    Object* floor = box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->setLayer(9);
    rb = ball(engine, "Ball", {0, 2, 0}, true);
    rb->object().setLayer(8);
  });
  // Called after both objects exist. The check below swaps the arguments, since the rule holds for
  // the pair in either order.
  Physics::ignoreLayerCollision(8, 9);
  EXPECT_FALSE(Physics::layersCollide(9, 8));
  runSeconds(engine, 1.5);
  EXPECT_LT(rb->transform().position().y, -1);
}

TEST(PhysicsWorld, TimeScaleSlowsTheWorldPerRealSecond) {
  // Runs 120 ticks of 1/60 s whatever the scale, so the distances differ only by how much world
  // time each tick is worth.
  auto distanceIn2RealSeconds = [](float scale) {
    Engine engine;
    Rigidbody* rb = nullptr;
    engine.build([&] { rb = ball(engine, "Body", {0, 0, 0}); });
    rb->setVelocity({10, 0, 0});
    engine.setTimeScale(scale);
    runSeconds(engine, 2);
    return rb->transform().position().x;
  };
  const float full = distanceIn2RealSeconds(1);
  // At speed 10 one frame covers about 0.17 m, so the tolerance allows for roughly one frame's
  // difference in stepping.
  EXPECT_NEAR(full, 20, 0.25f);
  EXPECT_NEAR(distanceIn2RealSeconds(0.5f) / full, 0.5f, 0.02f);
  EXPECT_LT(distanceIn2RealSeconds(0.000001f), 1e-3f) << "a paused world barely moves";
}

TEST(PhysicsWorld, PausedWorldBarelyMovesAFallingBody) {
  Engine engine;
  Rigidbody* rb = nullptr;
  engine.build([&] { rb = ball(engine, "Body", {0, 10, 0}, true); });
  engine.setTimeScale(0.000001f);
  runSeconds(engine, 2);
  EXPECT_NEAR(rb->transform().position().y, 10, 1e-3f);
}

TEST(PhysicsWorld, EachSceneStartsWithAFreshWorldKeepingWhatSurvives) {
  Engine engine;
  engine.registerScene("A", [](Engine& e) {
    box(e, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    ball(e, "Ball", {0, 2, 0}, true);
    Rigidbody* keeper = ball(e, "Keeper", {0, 0, 50});
    e.keepAlive(&keeper->object());
  });
  engine.registerScene("B", [](Engine& e) { box(e, "Wall", {0, 0, 10}, {1, 1, 1}); });
  engine.loadSceneNow("A");
  runFrames(engine, 10);
  // The reference is taken during scene A and used again after B is loaded: the world object stays
  // while its contents are replaced.
  PhysicsWorld& world = PhysicsWorld::of(engine);
  EXPECT_EQ(world.collisionObjectCount(), 3);
  engine.loadSceneNow("B");
  runFrames(engine, 1);
  EXPECT_EQ(world.collisionObjectCount(), 2) << "the wall and the kept ball";
  // The ray covers z 40 to 60. The kept ball's surface is at 49.5, and the wall at z 10 lies
  // behind the origin, so the hit can only be the ball.
  EXPECT_TRUE(Physics::raycast({0, 0, 40}, {0, 0, 1}, 20.0f)) << "the kept ball is still in the world";
}

// Wheel rays go through the batched query: it must answer exactly as one
// raycast per ray would, on every kind of shape, including a scaled, turned
// triangle mesh hit on a seam and from below, a body to skip, a trigger and
// rays it must refuse.
TEST(PhysicsWorld, BatchedRaysAnswerAsSingleRaysDo) {
  Engine engine;
  Rigidbody* car = nullptr;
  engine.build([&] {
    Object* deck = engine.createObject("Deck");
    deck->transform().setPosition({1, 0.5f, -2});
    deck->transform().setRotation(Transform::fromEuler({8, 30, -5}));
    deck->transform().setLocalScale({1.5f, 1, 1.2f});
    auto* mesh = deck->addComponent<MeshCollider>();
    // A bumpy 8 x 8 grid of quads, two triangles each.
    for (int z = 0; z <= 8; ++z)
      for (int x = 0; x <= 8; ++x) mesh->vertices.push_back(Vec3(x - 4, 0.3f * std::sin(x * 1.7f + z), z - 4));
    for (int z = 0; z < 8; ++z)
      for (int x = 0; x < 8; ++x) {
        // Vertices are stored in rows of 9, so the quad at x 2, z 1 has corners 11, 12, 20 and 21.
        // Its two triangles share the edge from b to c.
        const int a = z * 9 + x, b = a + 1, c = a + 9, d = a + 10;
        mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
      }
    box(engine, "Crate", {2, 0.8f, 1}, {1, 1, 1});
    box(engine, "Gate", {-2, 0.8f, 0}, {2, 2, 0.2f})->getComponent<BoxCollider>()->isTrigger = true;
    ball(engine, "Ball", {-1, 1, 2});
    // Rays can start inside this large ball: the first one begins about 0.65 from its centre, with
    // a radius of 1.2. Passing the car as the body to skip is what lets them reach what lies
    // beneath.
    car = ball(engine, "Car", {0, 1.5f, 0}, false, 1.2f);
  });
  PhysicsWorld& world = PhysicsWorld::of(engine);
  runFrames(engine, 1);

  struct Case {
    const char* what;
    Vec3 centre;
    Vec3 direction;
    float reach;
    bool triggers;
  };
  const Case cases[] = {
      {"down onto the deck", {0.3f, 2, 0.2f}, {0, -1, 0}, 4, false},
      {"on the crate and the deck", {1.6f, 2.5f, 0.7f}, {0, -1, 0}, 4, false},
      {"through the gate, triggers on", {-2, 2.5f, 0.1f}, {0, -1, 0.1f}, 4, true},
      {"slanted across the ball", {-1.5f, 2.5f, 2.4f}, {0.3f, -1, -0.2f}, 5, false},
      {"up from under the deck", {0.5f, -2, -0.5f}, {0, 1, 0}, 5, false},
      {"a seam of the grid", {1, 3, -2}, {0, -1, 0}, 6, false},
      {"too short to reach", {0, 4, 0}, {0, -1, 0}, 0.5f, false},
  };
  for (const Case& c : cases) {
    // Four rays like a car's wheels, one of them refused (no direction).
    const Vec3 offsets[] = {{-0.4f, 0, -0.6f}, {0.4f, 0, -0.6f}, {-0.4f, 0, 0.6f}, {0.4f, 0, 0.6f}, {0, 0, 0}};
    std::vector<PhysicsWorld::Ray> rays;
    for (const Vec3& o : offsets) rays.push_back({c.centre + o, c.direction, c.reach});
    // The last ray has no direction. Its bit must stay clear without disturbing the answers of the
    // four before it.
    rays.back().direction = Vec3(0);
    std::vector<RaycastHit> hits(rays.size());
    const std::uint32_t found = world.raycastBatch(rays, hits, kAllLayers, c.triggers, car);
    for (std::size_t i = 0; i < rays.size(); ++i) {
      SCOPED_TRACE(std::string(c.what) + ", ray " + std::to_string(i));
      RaycastHit one;
      const bool single = world.raycast(rays[i].origin, rays[i].direction, rays[i].maxDistance, one, kAllLayers,
                                        c.triggers, car);
      // Bit i of the result belongs to ray i. An entry in hits is read only when its bit is set,
      // so what a missed ray leaves there does not matter.
      ASSERT_EQ(((found >> i) & 1u) != 0, single);
      if (!single) continue;
      EXPECT_EQ(hits[i].collider, one.collider);
      EXPECT_NEAR(hits[i].distance, one.distance, 1e-4f);
      EXPECT_NEAR(glm::length(hits[i].normal - one.normal), 0, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace sky
