/*
 * Pins down how Transform turns euler angles into rotations, how it moves, turns and aims objects,
 * and how a child's world pose follows its parents. The tests build small object trees on the
 * fixture's engine, apply one operation and compare world or local values with results worked out
 * by hand. The last two tests run tables of changes on one shared tree, so a row starts from the
 * pose the row before it left, and the order of the rows matters. Most comparisons allow a small
 * float error, while the kept world poses must match a walk up the parents exactly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// Compares axis by axis, so a failure names the component that is off. The default tolerance
// absorbs the rounding of sines and cosines: a quarter turn rarely gives an exact 0 or 1.
void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
  // Yaw 90 turns +Z to +X; pitch 90 turns +Z to -Y (nose down); roll 90
  // turns +X to +Y. Combined, roll is applied first in the object's frame.
  struct Case {
    Vec3 euler;
    Vec3 forward, right, up;
  };
  // The single-axis rows would pass with any order of axes; the last two fix the order. For {0,
  // 90, 90}, roll first takes +X to +Y and yaw leaves +Y alone, so right is +Y. Yaw first would
  // take +X to -Z, which roll about Z leaves there.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
  };
  Object* o = engine->createObject("O");
  for (const Case& c : cases) {
    o->transform().setEulerAngles(c.euler);
    SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << " " << c.euler.y << " " << c.euler.z);
    expectNear(o->transform().forward(), c.forward);
    expectNear(o->transform().right(), c.right);
    expectNear(o->transform().up(), c.up);
  }
}

// Compares rotations rather than angles, since several euler triples describe one rotation. An
// input of -10 cannot come back as -10 because of the range check, and a yaw of 370 is the same
// turn as 10.
TEST_F(TransformTest, EulerRoundTripsNormalisedToZeroTo360) {
  const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {45, 370, 0}, {0, 180, 0}, {80, 10, 200}};
  for (Vec3 e : cases) {
    const Quat q = Transform::fromEuler(e);
    const Vec3 back = Transform::toEuler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    const Quat q2 = Transform::fromEuler(back);
    // q and -q are the same rotation, hence the absolute value. The dot product of two unit
    // quaternions is the cosine of half the angle between them, so a tolerance of 1e-5 lets
    // through about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(q, q2)), 1.0f, 1e-5f) << "same rotation";
  }
  // Gimbal lock still gives back the same rotation.
  const Quat lock = Transform::fromEuler({90, 30, 20});
  // With pitch at 90 the yaw and roll axes lie on one line, so only their difference counts: {90,
  // 30, 20} is the same rotation as {90, 10, 0}. The angles themselves therefore cannot be
  // compared.
  EXPECT_NEAR(std::abs(glm::dot(lock, Transform::fromEuler(Transform::toEuler(lock)))), 1.0f, 1e-4f);
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
  Object* o = engine->createObject("O");
  o->transform().setEulerAngles({0, 0, 90});  // rolled: local up is world -X
  o->transform().rotate(Vec3(0, 90, 0), Space::Self);
  expectNear(o->transform().forward(), {0, 1, 0});  // yaw about the rolled up axis
  // Sets the same start pose again, so the two spaces are compared from equal ground. In world
  // space the yaw axis is +Y whatever the roll, and +Z goes to +X.
  o->transform().setEulerAngles({0, 0, 90});
  o->transform().rotate(Vec3(0, 90, 0), Space::World);
  expectNear(o->transform().forward(), {1, 0, 0});
  // Many small steps add up to the whole turn.
  o->transform().setEulerAngles({0, 0, 0});
  // 360 steps of 0.5 degrees make 180, which turns +Z to -Z. Rounding builds up over that many
  // products, so the check below allows ten times the usual error.
  for (int i = 0; i < 360; ++i) o->transform().rotate(Vec3(0, 0.5f, 0));
  expectNear(o->transform().forward(), {0, 0, -1}, 1e-3f);
}

TEST_F(TransformTest, RotateAroundAPointOrbitsAndTurns) {
  Object* o = engine->createObject("O");
  o->transform().setPosition({10, 2, 0});
  // The offset (10, 2, 0) turns about +Y, which takes +X to -Z and leaves the height of 2 alone.
  // The object's own rotation turns by the same 90 degrees, so forward moves from +Z to +X.
  o->transform().rotateAround({0, 0, 0}, {0, 1, 0}, 90);
  expectNear(o->transform().position(), {0, 2, -10});
  expectNear(o->transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAndKeepsUp) {
  Object* o = engine->createObject("O");
  o->transform().setPosition({1, 1, 1});
  o->transform().lookAt({1, 1, 11});
  expectNear(o->transform().forward(), {0, 0, 1});
  o->transform().lookAt({11, 1, 1});
  expectNear(o->transform().forward(), {1, 0, 0});
  expectNear(o->transform().up(), {0, 1, 0});
  // The direction is parallel to world up, so the cross product of the two has zero length and
  // cannot supply a right axis.
  o->transform().lookAt({1, 11, 1});  // straight up: still a valid rotation
  expectNear(o->transform().forward(), {0, 1, 0});
  // Target and position are equal, so the direction has zero length and normalising it would
  // divide by zero.
  o->transform().lookAt({1, 1, 1});  // itself: unchanged, no NaN
  EXPECT_FALSE(std::isnan(o->transform().forward().x));
}

TEST_F(TransformTest, ParentsComposeAndReparentingKeepsWorldPose) {
  Object* p = engine->createObject("P");
  Object* c = engine->createObject("C", p);
  p->transform().setPosition({5, 0, 0});
  p->transform().setEulerAngles({0, 90, 0});
  p->transform().setLocalScale({2, 2, 2});
  c->transform().setLocalPosition({0, 0, 1});
  // The parent applies scale, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), yaw 90
  // turns that to (2, 0, 0), and adding (5, 0, 0) gives (7, 0, 0).
  expectNear(c->transform().position(), {7, 0, 0});
  expectNear(c->transform().forward(), {1, 0, 0});
  expectNear(p->transform().inverseTransformPoint(c->transform().position()), {0, 0, 1});

  // With true the world pose is kept and the local values are worked out again. The child had a
  // local scale of 1 under a parent scaled by 2, so without the parent it must hold 2 itself.
  c->setParent(nullptr, true);
  expectNear(c->transform().position(), {7, 0, 0});
  expectNear(c->transform().localScale(), {2, 2, 2});
  c->setParent(p, true);
  expectNear(c->transform().localPosition(), {0, 0, 1});
  c->transform().setPosition({5, 0, 0});
  expectNear(c->transform().localPosition(), {0, 0, 0});
  EXPECT_EQ(p->child(0), c);
  // An index past the last child gives null, so callers can probe for a child without knowing the
  // count.
  EXPECT_EQ(p->child(1), nullptr);
}

TEST_F(TransformTest, ChangesAreSeenThroughEveryParent) {
  Object* root = engine->createObject("Root");
  Object* mid = engine->createObject("Mid", root);
  Object* leaf = engine->createObject("Leaf", mid);
  Object* other = engine->createObject("Other");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool leafSees, otherSees;
  };
  // The order of rows is part of the test. "other moves" has to come before mid goes under other,
  // because after that leaf would see the move as well. Gaining or losing a child does not count
  // as a change of other itself.
  const Case cases[] = {
      {"nothing", [] {}, false, false},
      {"leaf local position", [&] { leaf->transform().setLocalPosition({1, 0, 0}); }, true, false},
      {"leaf world rotation", [&] { leaf->transform().setRotation(Transform::fromEuler({0, 30, 0})); }, true, false},
      {"leaf local scale", [&] { leaf->transform().setLocalScale({2, 2, 2}); }, true, false},
      {"leaf local euler", [&] { leaf->transform().setLocalEulerAngles({0, 0, 10}); }, true, false},
      {"mid rotate self", [&] { mid->transform().rotate(Vec3(0, 1, 0), 5); }, true, false},
      {"mid rotate world", [&] { mid->transform().rotate(Vec3(10, 0, 0), Space::World); }, true, false},
      {"root world position", [&] { root->transform().setPosition({0, 3, 0}); }, true, false},
      {"root translate", [&] { root->transform().translate({1, 0, 0}); }, true, false},
      {"root look at", [&] { root->transform().lookAt({5, 0, 5}); }, true, false},
      {"root orbit", [&] { root->transform().rotateAround({0, 0, 0}, {0, 1, 0}, 15); }, true, false},
      {"other moves", [&] { other->transform().setPosition({9, 9, 9}); }, false, true},
      {"mid re-parented", [&] { mid->setParent(other); }, true, false},
      {"mid detached", [&] { mid->setParent(nullptr); }, true, false},
      {"a read", [&] { (void)leaf->transform().position(); (void)leaf->transform().rotation(); }, false, false},
  };
  for (const Case& c : cases) {
    // Taken just before the change, so what earlier rows did lies behind the stamp and cannot make
    // this row pass.
    const std::uint64_t stamp = Transform::changeClock();
    c.change();
    EXPECT_EQ(leaf->transform().changedSince(stamp), c.leafSees) << c.what;
    EXPECT_EQ(other->transform().changedSince(stamp), c.otherSees) << c.what;
    EXPECT_TRUE(leaf->transform().changedSince(0)) << "a stamp of 0 always sees a change";
  }
}

// World poses are kept between reads; every change on the way to the root
// must show in the next read, exactly as a fresh walk of the parents gives.
TEST_F(TransformTest, WorldPoseReadsFollowEveryChangeToTheBit) {
  Object* root = engine->createObject("Root");
  Object* mid = engine->createObject("Mid", root);
  Object* leaf = engine->createObject("Leaf", mid);
  Object* other = engine->createObject("Other");
  // A pose with three different angles and an offset, so that hanging mid under other later gives
  // a real composition and not one that happens to equal the identity.
  other->transform().setPositionAndRotation({4, -2, 7}, Transform::fromEuler({10, 20, 30}));
  leaf->transform().setLocalPosition({0.3f, 1.7f, -2.1f});
  auto walkedPosition = [](const Transform& t) {
    return t.parent() ? t.parent()->transformPoint(t.localPosition()) : t.localPosition();
  };
  // Multiplies from the leaf upwards, giving root * (mid * leaf). Float products are not
  // associative, so (root * mid) * leaf could differ in the last bit and fail the exact comparison
  // below.
  auto walkedRotation = [](const Transform& t) {
    Quat q = t.localRotation();
    for (const Transform* p = t.parent(); p; p = p->parent()) q = p->localRotation() * q;
    return q;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Rows build on each other: "other turned" runs while mid hangs under other, so that change has
  // to reach leaf from two levels up.
  const Case cases[] = {
      {"nothing", [] {}},
      {"leaf local position", [&] { leaf->transform().setLocalPosition({1, 0, 0}); }},
      {"mid local scale", [&] { mid->transform().setLocalScale({2, 0.5f, 3}); }},
      {"mid rotate self", [&] { mid->transform().rotateSelf(Transform::axisAngle({0, 1, 0}, 7)); }},
      {"leaf turned in place", [&] { leaf->transform().setLocalRotation(Transform::fromEuler({5, 10, 15})); }},
      {"mid world rotation", [&] { mid->transform().setRotation(Transform::fromEuler({0, 45, 0})); }},
      {"mid local euler", [&] { mid->transform().setLocalEulerAngles({20, 0, 0}); }},
      {"root world position", [&] { root->transform().setPosition({0, 3, 0}); }},
      {"root look at", [&] { root->transform().lookAt({5, 0, 5}); }},
      {"mid re-parented", [&] { mid->setParent(other); }},
      {"other turned", [&] { other->transform().rotate(Vec3(0, 0, 1), 40); }},
      {"mid re-parented without keeping the pose", [&] { mid->setParent(root, false); }},
      {"mid detached", [&] { mid->setParent(nullptr); }},
  };
  for (const Case& c : cases) {
    // Read first, so each change lands on a kept pose.
    (void)leaf->transform().position();
    (void)leaf->transform().rotation();
    c.change();
    for (const Transform* t : {&leaf->transform(), &mid->transform()}) {
      const Vec3 p = t->position(), wp = walkedPosition(*t);
      const Quat q = t->rotation(), wq = walkedRotation(*t);
      // Compared with == and not a tolerance, so a kept pose that is stale by even a tiny amount
      // fails.
      EXPECT_TRUE(p.x == wp.x && p.y == wp.y && p.z == wp.z) << c.what;
      EXPECT_TRUE(q.w == wq.w && q.x == wq.x && q.y == wq.y && q.z == wq.z) << c.what;
    }
  }
}
