// The obstacle animators: the rotator family's axes, signs and kinds, frame
// rate and pause behaviour, the shuttling tyre and the scrolling surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Animations/Scripts/ObstacleRotator.h"
#include "Animations/Scripts/ScrollingTextures.h"
#include "Animations/Scripts/ScrollingTexturesNew.h"
#include "Animations/Scripts/tyremovanimlvl13.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// The signed angle of rotation q about the unit axis a, in degrees (-180, 180].
float angleAbout(const Quat& q, Vec3 a) {
  // A unit quaternion holds the axis times the sine of half the angle, and the cosine of that half
  // in w. Projecting on the axis keeps the sign: 90 degrees about z gives z = w = 0.7071, atan2
  // yields 45, doubled 90.
  const float s = glm::dot(Vec3(q.x, q.y, q.z), a);
  return glm::degrees(2.0f * std::atan2(s, q.w));
}

// Brings any angle into (-180, 180] so that whole turns drop out. fmod keeps the sign, so both
// ends need a correction: 6000 leaves 240 and becomes -120, while -190 becomes 170.
float wrap(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Builds components by type name and sets fields through the type's field table, so one loop can
// drive many component types without naming their classes.
class Animators : public EngineTest {
 protected:
  Component* spawn(const std::string& type, const std::function<void(Component&)>& setup = {}) {
    Component* c = nullptr;
    // The setup runs inside the build block, so the fields are set before the first tick. An
    // unknown type name gives null and skips the setup.
    engine->build([&] {
      Object* o = engine->createObject(type + "Obj");
      c = o->addComponent(type);
      if (c && setup) setup(*c);
    });
    return c;
  }
  // Returns void because the ASSERT macros need it. A failed assert leaves only this helper, and
  // the calling test goes on.
  static void setField(Component& c, const char* name, const std::string& value) {
    const FieldInfo* f = c.typeInfo().findField(name);
    ASSERT_NE(f, nullptr) << c.typeName() << "." << name;
    ASSERT_TRUE(f->box(&c).parse(f->box(&c).ptr, value));
  }
};

}  // namespace

// One frame at 60 fps, time scale 1, with speed 7 where the member has one:
// the expected turn comes from the rule of each member, not from its row.
TEST_F(Animators, EveryRotatorTurnsItsOwnAxisByItsStep) {
  const float dt = 1.0f / 60.0f;
  struct Case {
    const char* name;
    char axis;
    float degrees;
    bool hasSpeed;
  };
  // An uneven speed keeps the rules apart: 0.7 for a tenth of the speed, 7 for the plain speed and
  // about 0.117 for speed times frame time.
  const float s = 7;
  const Case cases[] = {
      {"chiphurdlerotatelevel6anim", 'z', 3, false},  {"planefananim", 'z', 100, false},
      {"sawcogtrack4anim", 'z', 0.5f, false},          {"scifiboxrotatelevel6", 'y', 3, false},
      {"boxhurdlerotatelvl12", 'z', 2, false},         {"boxhurdlerotatex", 'y', -2, false},
      {"circletubehurdleanim", 'z', s * 0.1f, true},   {"hammerstandrotateanim", 'z', -2, false},
      {"metalball4rotateanim", 'z', -3, false},        {"metalballhurdlerotate", 'z', 3, false},
      {"metalballhurdlerotateanim", 'y', -3, false},   {"metalballrotatexanim", 'y', 3, false},
      {"planefanhurdleanim", 'z', s, true},            {"rodboxrotatelvl12", 'x', 2, false},
      {"rodhurdlerotateanim", 'z', 3, false},          {"rodhurdlerotatetrack2", 'x', 3, false},
      {"roundcirclered1anim", 'z', 0.05f, false},      {"scififanhurdlerotatelevel9", 'z', -1, false},
      {"scififananim", 'z', -5, false},                {"windmillanim", 'y', -2, false},
      {"platformfananim", 'y', -s, true},              {"fananim", 'y', -s * dt, true},
      {"rotatingboxanim", 'z', -s * dt, true},         {"fan1", 'y', s * dt, true},
      {"fan2", 'z', s * dt, true},                     {"Rotationobj", 'y', s * dt, true},
      {"rotatecircle1", 'z', -s, true},
  };
  // A rotator added to the table without a row here fails at once instead of going untested.
  ASSERT_EQ(std::size(cases), rotatorRows().size()) << "every member of the family has a case";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Component* comp = spawn(c.name, [&](Component& k) {
      if (c.hasSpeed) setField(k, "speed", "7");
      if (std::string(c.name) == "Rotationobj") setField(k, "axis", "Y");
    });
    ASSERT_NE(comp, nullptr);
    // Also catches a speed field that appears on a fixed-step member, or goes missing from one
    // that needs it.
    EXPECT_EQ(comp->typeInfo().findField("speed") != nullptr, c.hasSpeed);
    // A tilted start shows the turn is about the object's own axis.
    comp->transform().setLocalEulerAngles({0, 0, 30});
    const Quat before = comp->transform().localRotation();
    engine->tick(dt);
    // Taking the start pose off from the left leaves the turn in the object's own frame. With a 30
    // degree tilt, an x or y rotator turning about the world axis would show a different axis
    // here.
    const Quat delta = glm::inverse(before) * comp->transform().localRotation();
    const Vec3 axis = c.axis == 'x' ? Vec3(1, 0, 0) : c.axis == 'y' ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    EXPECT_NEAR(angleAbout(delta, axis), c.degrees, 1e-3f);
    // The angle check sees only the part about the expected axis. w depends on the whole turn, so
    // an extra turn about another axis would make it smaller: a clean 100 degrees gives cos 50,
    // about 0.643.
    EXPECT_NEAR(std::abs(delta.w), std::abs(std::cos(glm::radians(c.degrees) / 2)), 1e-5f) << "no other axis";
    engine->destroy(&comp->object());
  }
}

TEST_F(Animators, DefaultSpeedsComeFromTheTable) {
  for (const char* name : {"platformfananim", "fananim", "rotatingboxanim", "fan1", "fan2"}) {
    // Spawned without setup, so the speed read is the one the component starts with. The cast
    // relies on every listed name being an ObstacleRotator.
    auto* r = static_cast<ObstacleRotator*>(spawn(name));
    EXPECT_EQ(r->speed, 10) << name;
  }
  for (const char* name : {"circletubehurdleanim", "planefanhurdleanim", "Rotationobj", "rotatecircle1"}) {
    auto* r = static_cast<ObstacleRotator*>(spawn(name));
    EXPECT_EQ(r->speed, 0) << name;
  }
}

TEST_F(Animators, PlaneFanTurnRateFollowsTheFrameRate) {
  struct Case {
    float fps;
    float degreesPerSecond;
  };
  // The fan turns 100 degrees per frame whatever the frame time, so doubling the frame rate
  // doubles the turn in a second.
  for (Case c : {Case{30, 3000}, Case{60, 6000}}) {
    Component* fan = spawn("planefananim");
    const int frames = static_cast<int>(c.fps);
    for (int i = 0; i < frames; ++i) engine->tick(1.0f / c.fps);
    // Only the pose can be read, not the number of turns, so both sides are wrapped: 3000 compares
    // as 120 and 6000 as -120.
    EXPECT_NEAR(wrap(angleAbout(fan->transform().localRotation(), {0, 0, 1})), wrap(c.degreesPerSecond), 0.05f)
        << c.fps << " fps";
    engine->destroy(&fan->object());
  }
}

TEST_F(Animators, WhilePausedFrameBasedKindsTurnAndTimedKindsStandStill) {
  // The pause is a tiny scale, not zero, so timed rotators still move by an amount too small to
  // pass the limit below.
  engine->setTimeScale(0.000001f);
  struct Case {
    const char* name;
    bool turns;
  };
  // rotatecircle1 turns by its plain speed per frame at scale 1, yet it belongs with the timed
  // kinds: its step shrinks with the time scale.
  const Case cases[] = {{"planefananim", true},   {"windmillanim", true}, {"platformfananim", true},
                        {"planefanhurdleanim", true}, {"fananim", false},   {"fan1", false},
                        {"fan2", false},          {"rotatingboxanim", false}, {"Rotationobj", false},
                        {"rotatecircle1", false}};
  std::vector<Component*> parts;
  for (const Case& c : cases)
    parts.push_back(spawn(c.name, [&](Component& k) {
      // Some members start with speed 0 and would stand still anyway, which would prove nothing
      // about the pause.
      if (k.typeInfo().findField("speed")) setField(k, "speed", "10");
    }));
  for (int i = 0; i < 30; ++i) engine->tick(1.0f / 60.0f);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Quat q = parts[i]->transform().localRotation();
    // The size of the turn whatever its axis or direction. The min keeps a w rounded slightly
    // above 1 from making acos return NaN.
    const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
    // Thirty frames must not add up to whole turns, which would read as no turn. The fastest fan
    // makes 3000 degrees, which reads as 120.
    if (cases[i].turns) EXPECT_GT(turned, 1.0f) << cases[i].name;
    else EXPECT_LT(turned, 1e-3f) << cases[i].name;
  }
}

// The rotators keep the turn of their last frame; a change of speed, axis,
// frame time or tyre angles must turn exactly as a fresh turn would, to the
// bit (the obstacles' colliders follow these poses).
TEST_F(Animators, KeptTurnsFollowEveryChangeToTheBit) {
  auto* fan = static_cast<ObstacleRotator*>(spawn("Rotationobj", [&](Component& k) { setField(k, "speed", "40"); }));
  auto* tyre = static_cast<tyremovanimlvl13*>(spawn("tyremovanimlvl13"));
  tyre->speed = 0.01f;
  // Far out of reach at 0.01 a frame, so the tyre's direction changes only where a step changes
  // it.
  tyre->endingpoint = 100;
  tyre->z_angle = 5;
  // The references get the same turns through plain rotate calls and have no component on them, so
  // nothing can be kept from one frame to the next.
  Object* fanRef = engine->createObject("FanReference");
  Object* tyreRef = engine->createObject("TyreReference");
  struct Step {
    const char* what;
    std::function<void()> change;
    float dt;
  };
  // Poses build up over the steps. The steady rows use a kept turn, and each later row changes an
  // input that must make it stale; the first mismatch therefore also shows up in the rows after
  // it.
  const Step steps[] = {
      {"steady", [] {}, 1.0f / 60},
      {"steady again", [] {}, 1.0f / 60},
      {"faster", [&] { fan->speed = 90; }, 1.0f / 60},
      {"other axis", [&] { fan->axis = RotatorAxis::Y; }, 1.0f / 60},
      {"longer frame", [] {}, 1.0f / 30},
      {"tyre angles", [&] { tyre->x_angle = 2; }, 1.0f / 30},
      {"tyre back factor", [&] { tyre->negativespeed = -2; tyre->up = false; }, 1.0f / 30},
  };
  for (const Step& st : steps) {
    st.change();
    engine->tick(st.dt);
    // Read back from the engine, since the component uses this value and a difference in the last
    // bit from st.dt would break the exact comparison.
    const float dt = engine->time().deltaTime;
    fanRef->transform().rotate(fan->axis == RotatorAxis::X ? Vec3(1, 0, 0) : Vec3(0, 1, 0), fan->speed * dt);
    const Vec3 angles(tyre->x_angle, tyre->y_angle, tyre->z_angle);
    tyreRef->transform().rotate(tyre->up ? angles : tyre->negativespeed * angles);
    const Quat a = fan->transform().localRotation(), b = fanRef->transform().localRotation();
    // Compared component by component with ==, because a tolerance would hide the rounding drift
    // this test looks for.
    EXPECT_TRUE(a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z) << "fan, " << st.what;
    const Quat c = tyre->transform().localRotation(), d = tyreRef->transform().localRotation();
    EXPECT_TRUE(c.w == d.w && c.x == d.x && c.y == d.y && c.z == d.z) << "tyre, " << st.what;
  }
}

TEST_F(Animators, TyreShuttlesBetweenItsBoundsAndRollsBackOnTheWayBack) {
  auto* tyre = static_cast<tyremovanimlvl13*>(spawn("tyremovanimlvl13"));
  tyre->speed = 0.1f;
  tyre->startingpoint = 0;
  tyre->endingpoint = 1;
  tyre->z_angle = 5;
  std::vector<float> xs;
  std::vector<float> zs;
  for (int i = 0; i < 14; ++i) {
    engine->tick(1.0f / 60.0f);
    xs.push_back(tyre->transform().position().x);
    zs.push_back(angleAbout(tyre->transform().localRotation(), {0, 0, 1}));
  }
  // Out 0.1 per frame; the frame that reaches the far bound also takes the
  // step back, so it ends where it started and no frame ends past the bound.
  int turnFrame = -1;
  for (int i = 1; i < 14; ++i)
    if (xs[i] <= xs[i - 1]) {
      turnFrame = i;
      break;
    }
  // In exact numbers the tenth frame, index 9, reaches 1.0. Sums of 0.1 in float may fall just
  // short of it, which delays the turn by one frame. The upper limit also keeps turnFrame + 2
  // inside the 14 samples.
  ASSERT_GE(turnFrame, 9);
  ASSERT_LE(turnFrame, 10);
  // On that frame the step out and the step back cancel: with index 9, from 0.9 to 1.0 and back to
  // 0.9.
  EXPECT_NEAR(xs[turnFrame], xs[turnFrame - 1], 1e-5f);
  EXPECT_LT(*std::max_element(xs.begin(), xs.end()), 1.0f);
  EXPECT_FALSE(tyre->up);
  EXPECT_NEAR(xs[turnFrame + 2], xs[turnFrame] - 0.2f, 1e-4f) << "then 0.1 back per frame";
  // Rolling: forward on the way out, backward on the way back.
  EXPECT_NEAR(zs[turnFrame - 1], 5.0f * static_cast<float>(turnFrame), 1e-3f);
  // The roll cancels in the same way, 5 degrees forward and 5 back; afterwards two frames take off
  // 10.
  EXPECT_NEAR(zs[turnFrame], zs[turnFrame - 1], 1e-3f);
  EXPECT_NEAR(zs[turnFrame + 2], zs[turnFrame] - 10.0f, 1e-3f);
  // It comes back to the near bound and heads out again.
  int framesBack = 0;
  // The cap stops the loop if the tyre never turns round; the check after it then fails.
  while (!tyre->up && framesBack < 20) {
    engine->tick(1.0f / 60.0f);
    ++framesBack;
  }
  EXPECT_TRUE(tyre->up);
  EXPECT_LE(tyre->transform().position().x, 1e-4f);
  // The near bound is noticed only once it is reached, so the tyre may lie up to one step of 0.1
  // beyond it.
  EXPECT_GE(tyre->transform().position().x, -0.1f - 1e-4f);
  engine->tick(1.0f / 60.0f);
  EXPECT_GT(tyre->transform().position().x, 0.0f - 1e-4f) << "outward again";
}

TEST_F(Animators, ScrollingSurfaceFollowsGameTimeOnItsOwnMaterial) {
  // Both surfaces start from this one material, so scrolling the asset itself would move them
  // together and show in the check on it below.
  auto shared = makeMaterial("belt", {1, 1, 1, 1});
  std::vector<ScrollingTextures*> surfaces;
  for (const char* type : {"ScrollingTextures", "ScrollingTexturesNew"}) {
    Component* c = spawn(type, [&](Component& k) {
      auto* r = k.object().addComponent<MeshRenderer>();
      r->setSharedMaterial(shared);
    });
    surfaces.push_back(static_cast<ScrollingTextures*>(c));
  }
  // Only the second surface scrolls sideways, so the first one's x offset must stay exactly 0.
  surfaces[1]->horizontalScrollSpeed = 0.5f;
  runFor(10.0);
  for (auto* s : surfaces) {
    SCOPED_TRACE(s->typeName());
    const Vec2 off = s->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset;
    // Ten seconds at 0.03 per second. The tolerance is a lag of 0.021 s, since the offset follows
    // the fixed clock and may trail the frame time by a step.
    EXPECT_NEAR(off.y, 0.3f, 0.03f * 0.021f);
  }
  // 0.5 times 10 seconds: the offset keeps growing and is not wrapped into 0 to 1.
  EXPECT_NEAR(surfaces[1]->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset.x, 5.0f, 0.011f);
  EXPECT_EQ(surfaces[0]->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset.x, 0.0f);
  EXPECT_EQ(shared->mainTextureOffset, Vec2(0, 0)) << "the shared asset is never scrolled";

  // Stopped: keeps its offset; restarted: jumps to the offset of the time.
  ScrollingTextures* s = surfaces[0];
  // The operation is a toggle: this call stops the scrolling and the second one starts it again.
  ASSERT_TRUE(callOperation(*s, "DoActivateTrigger"));
  EXPECT_FALSE(s->scroll);
  const Vec2 held = s->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset;
  runFor(5.0);
  EXPECT_EQ(s->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset, held);
  ASSERT_TRUE(callOperation(*s, "DoActivateTrigger"));
  runFor(0.1);
  EXPECT_NEAR(s->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset.y,
              0.03f * static_cast<float>(engine->time().fixedTime), 1e-5f);
  // Time stands near 15.1 s, so the offset is about 0.453. Had it gone on from the held value it
  // would be only about 0.303.
  EXPECT_GT(s->object().getComponent<MeshRenderer>()->sharedMaterial()->mainTextureOffset.y, 0.44f);
}
