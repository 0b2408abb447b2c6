// The car on small fixtures: a flat deck, a ramp with a gap (the TestDeck
// scene), bumps, a cube and a trigger volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Scenes.h"
#include "content/TestTrack.h"
#include "vehicle/CarFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarWheel.h"

namespace sky {
namespace {

using testkit::CarFixture;
using testkit::ContactLog;

// Drives one car through settling, full throttle and braking to a stop. The times checked are
// those returned by runUntil, where a result that is not above zero counts as having run out of
// time.
TEST(CarController, ThrottleTakesTheCarPast50AndTheBrakeStopsIt) {
  CarFixture f;
  f.run(0.5);  // settle on the springs
  EXPECT_EQ(f.car->groundedWheelCount(), 4);
  EXPECT_LT(f.car->speed, 1) << "the brakes hold a car nobody drives";

  f.key("Up", true);
  const double toFifty = f.runUntil([&] { return f.car->speed > 50; }, 5);
  EXPECT_GT(toFifty, 0) << "never reached 50 km/h";
  EXPECT_LT(toFifty, 3.0);
  EXPECT_NEAR(f.position().x, 0, 0.2f) << "runs straight";
  EXPECT_GT(f.upright(), 0.99f);
  f.run(1);
  EXPECT_GT(f.car->gear, 1) << "the gearbox shifted up";

  f.key("Up", false);
  // Up is released first, so throttle and brake are not held together.
  f.key("Down", true);
  const float at = f.position().z;
  // Watches the signed forward speed and ends as it falls below 0.3. Holding the key longer would
  // take the car into reverse, as the next test shows.
  const double toStop = f.runUntil([&] { return f.car->forwardSpeed < 0.3f; }, 5);
  EXPECT_GT(toStop, 0) << "never stopped";
  EXPECT_LT(toStop, 3.0);
  EXPECT_LT(f.position().z - at, 45) << "stopping distance in metres";
  f.key("Down", false);
  f.run(1);
  EXPECT_LT(f.car->speed, 1) << "stays stopped";
}

// The same key first brakes and then reverses. The car starts at z 200 because reversing carries
// it toward lower z.
TEST(CarController, BrakeHeldWhileStoppedReversesUpToTheReverseLimit) {
  CarFixture f(400, {0, 0.05f, 200});
  f.run(0.5);
  f.key("S", true);
  f.run(6);
  // forwardSpeed is negative in reverse while speed stays positive, so the limit below is compared
  // with speed.
  EXPECT_LT(f.car->forwardSpeed, -5);
  EXPECT_EQ(f.car->gear, -1);
  EXPECT_LE(f.car->speed, f.car->maxReverseSpeed + 1);
}

TEST(CarController, SteeringTurnsTheCarTowardItsSide) {
  struct Case {
    const char* key;
    float sign;
  };
  // A new fixture for each key gives every turn the same start, with no key still held from the
  // case before.
  for (const Case& c : {Case{"Right", 1}, Case{"Left", -1}, Case{"D", 1}}) {
    CarFixture f;
    f.run(0.3);
    f.key("Up", true);
    f.runUntil([&] { return f.car->speed > 40; }, 4);
    const float before = f.heading();
    f.key(c.key, true);
    f.run(1.5);
    const float turned = f.heading() - before;
    // Multiplying by the sign lets one bound serve both sides: a left turn of -40 degrees becomes
    // 40.
    EXPECT_GT(turned * c.sign, 30) << c.key << " turned " << turned;
    EXPECT_GT(f.upright(), 0.9f) << c.key;
    EXPECT_EQ(f.car->groundedWheelCount(), 4) << c.key;
  }
}

// Compares the front wheel angle under full steering at rest with the angle above steerFadeSpeed.
// Wheel 0 is a front wheel and wheel 2 a rear one.
TEST(CarController, SteeringLockNarrowsWithSpeed) {
  CarFixture f(900);
  f.run(0.3);
  f.key("Right", true);
  f.run(0.5);
  const float atRest = f.car->wheels[0]->steerAngle;
  EXPECT_NEAR(atRest, f.car->maxSteerAngle, 1);
  EXPECT_EQ(f.car->wheels[2]->steerAngle, 0) << "rear wheels do not steer";
  // Steering is released for the run-up so that the car gains speed in a straight line.
  f.key("Right", false);
  f.key("Up", true);
  f.runUntil([&] { return f.car->speed > f.car->steerFadeSpeed; }, 15);
  f.key("Right", true);
  f.run(0.3);
  EXPECT_NEAR(f.car->wheels[0]->steerAngle, f.car->highSpeedSteerAngle, 2);
}

TEST(CarController, TopSpeedIsCapped) {
  CarFixture f(900);
  f.car->maxSpeed = 80;
  f.key("Up", true);
  float fastest = 0;
  // 900 frames of 1/60 s are 15 seconds. The peak is kept, not the final speed, so a brief
  // overshoot counts too. The lower bound of 75 shows that the car really reached the region of
  // the cap.
  for (int i = 0; i < 15 * 60; ++i) {
    f.engine.tick(1.0f / 60);
    fastest = std::max(fastest, f.car->speed);
  }
  EXPECT_GT(fastest, 75);
  EXPECT_LT(fastest, 82);
}

TEST(CarController, WheelsReportGroundOnTheDeckAndNoneInTheAir) {
  CarFixture f(400, {0, 6, 0});
  // One short tick from 6 m up leaves the car well clear of the deck, yet gives the wheels a step
  // in which to report no ground.
  f.engine.tick(0.02f);
  EXPECT_EQ(f.car->groundedWheelCount(), 0);
  for (auto& w : f.car->wheels) EXPECT_FALSE(w->isGrounded);
  EXPECT_FALSE(f.car->isGrounded());

  f.run(2.5);
  EXPECT_EQ(f.car->groundedWheelCount(), 4);
  ASSERT_EQ(f.car->wheels.size(), 4u);
  for (auto& w : f.car->wheels) {
    EXPECT_TRUE(w->isGrounded) << w->object().name();
    EXPECT_NEAR(w->groundPoint.y, 0, 1e-3f);
    // Staying away from both ends means the springs carry the car with travel left in either
    // direction.
    EXPECT_GT(w->compression, 0.1f);
    EXPECT_LT(w->compression, 0.9f);
  }
  EXPECT_TRUE(f.car->isGrounded());
  EXPECT_GT(f.upright(), 0.995f) << "landed flat";
}

TEST(CarController, FliesOffTheRampOverTheGapAndLandsOnItsWheels) {
  Engine engine;
  content::registerTestScenes(engine);
  ASSERT_TRUE(engine.loadSceneNow("TestDeck"));
  auto* car = engine.findComponent<CarController>();
  ASSERT_NE(car, nullptr);
  Input::of(engine).keyEvent("Up", true);
  bool airborneOverGap = false, landed = false;
  // The y part of the up vector is the cosine of the tilt: 1 when level, 0 on its side, -1 on the
  // roof. The smallest value seen is thus the worst tilt.
  float worstTilt = 1;
  for (int i = 0; i < 12 * 60 && !landed; ++i) {
    engine.tick(1.0f / 60);
    const Vec3 p = car->transform().position();
    if (p.z > 104 && p.z < 116 && car->groundedWheelCount() == 0) airborneOverGap = true;
    worstTilt = std::min(worstTilt, car->transform().up().y);
    // Landing counts only after the car was seen in the air over the gap, so simply being on the
    // far deck is not enough.
    if (airborneOverGap && p.z > 125 && car->groundedWheelCount() == 4) landed = true;
  }
  EXPECT_TRUE(airborneOverGap);
  ASSERT_TRUE(landed);
  EXPECT_GT(worstTilt, 0.8f) << "no more than about 35 degrees off level in the flight";
  // Keeps driving straight and upright on the landing deck.
  float lowest = 1;
  int groundedSteps = 0;
  for (int i = 0; i < 2 * 60; ++i) {
    engine.tick(1.0f / 60);
    lowest = std::min(lowest, car->transform().up().y);
    if (car->groundedWheelCount() == 4) ++groundedSteps;
  }
  EXPECT_GT(lowest, 0.95f);
  // Out of 120 frames more than 100 need all four wheels down, which leaves room for a short
  // bounce after landing.
  EXPECT_GT(groundedSteps, 100);
  EXPECT_NEAR(car->transform().position().x, 0, 2);
}

TEST(CarController, SmallBumpsUnderOneSideDoNotTipItOver) {
  CarFixture f(500);
  f.engine.build([&] {
    // The bumps stand at z 20, 25 and so on up to 90. Each covers x from -1.4 to -0.2 and rises
    // 0.12 m from the deck, so they lie to one side of the car's centre line.
    for (int i = 0; i < 15; ++i)
      content::addBlock(f.engine, "Bump", {-0.8f, 0.06f, 20.0f + 5.0f * static_cast<float>(i)}, {1.2f, 0.12f, 0.5f});
  });
  f.key("Up", true);
  float lowest = 1;
  while (f.position().z < 95) {
    f.engine.tick(1.0f / 60);
    lowest = std::min(lowest, f.upright());
    // Also ends the loop: a car stuck on a bump would otherwise keep it running for good.
    ASSERT_LT(f.engine.time().time, 20) << "never got past the bumps";
  }
  EXPECT_GT(lowest, 0.97f);
  f.run(0.5);
  EXPECT_EQ(f.car->groundedWheelCount(), 4);
  EXPECT_NEAR(f.position().x, 0, 3) << "pulled aside by the bumps, but not far";
}

TEST(CarController, HandbrakeSlidesTheRearAndSoundsTheSkid) {
  CarFixture f;
  ASSERT_TRUE(f.car->engineSound);
  f.run(0.3);
  EXPECT_TRUE(f.car->engineSound->isPlaying());
  const float idlePitch = f.car->engineSound->pitch;
  f.key("Up", true);
  f.runUntil([&] { return f.car->speed > 70; }, 5);
  EXPECT_GT(f.car->engineSound->pitch, idlePitch);
  EXPECT_FALSE(f.car->skidSound->isPlaying());
  f.key("Up", false);
  f.key("Space", true);
  f.key("Left", true);
  bool skidded = false;
  for (int i = 0; i < 90; ++i) {
    f.engine.tick(1.0f / 60);
    // Latched over the 1.5 seconds, because the sound may have stopped again by the last frame.
    skidded = skidded || f.car->skidSound->isPlaying();
  }
  EXPECT_TRUE(skidded);
  // Absolute values keep slips of opposite sign from cancelling out.
  EXPECT_GT(std::abs(f.car->wheels[2]->sidewaysSlip) + std::abs(f.car->wheels[3]->sidewaysSlip), 0) ;
  EXPECT_GT(f.upright(), 0.9f) << "a handbrake turn does not roll the car";
}

TEST(CarController, CollisionWithACubeReportsItsTagToTheCar) {
  CarFixture f;
  ContactLog* log = f.root->addComponent<ContactLog>();
  Rigidbody* cube = nullptr;
  f.engine.build([&] {
    Object* o = content::addBlock(f.engine, "Cube", {0, 0.5f, 25}, {1, 1, 1}, nullptr, "cube");
    cube = o->addComponent<Rigidbody>();
    cube->mass = 20;
  });
  f.key("Up", true);
  f.run(3);
  // The car goes on pushing the cube after the hit, but one contact must be logged once. The flag
  // is false for a collision and true for a trigger volume.
  EXPECT_EQ(log->count(false, "cube"), 1);
  EXPECT_GT(cube->transform().position().z, 27) << "the car shoved the cube";
}

TEST(CarController, DrivingThroughAVolumeEntersItOnce) {
  CarFixture f;
  ContactLog* log = f.root->addComponent<ContactLog>();
  f.engine.build([&] { content::addTriggerVolume(f.engine, "Checkpoint", {0, 1.5f, 30}, {8, 3, 2}, "Savepoint"); });
  f.key("Up", true);
  f.run(4);
  // The volume spans z 29 to 31, so past 40 the car has gone right through and the count is final.
  ASSERT_GT(f.position().z, 40);
  EXPECT_EQ(log->count(true, "Savepoint"), 1) << "body and cabin are one car";
}

TEST(CarController, KinematicCarStopsWhereItIs) {
  CarFixture f;
  f.key("Up", true);
  f.runUntil([&] { return f.car->speed > 40; }, 4);
  f.rb->isKinematic = true;
  // One tick lets the switch to kinematic take effect before the position is noted. Up remains
  // held, so the exact comparison below is made against a car still asked to drive.
  f.engine.tick(1.0f / 60);
  const Vec3 there = f.position();
  f.run(1);
  EXPECT_EQ(f.position(), there);
  EXPECT_LT(f.car->speed, 0.1f);
}

TEST(CarController, WithInputDisabledTheCarIgnoresThePlayer) {
  CarFixture f;
  f.car->inputEnabled = false;
  f.key("Up", true);
  f.run(2);
  EXPECT_LT(f.car->speed, 1);
  EXPECT_EQ(f.car->throttleInput, 0);
  // Up has been down all along, so control returns without a new key press.
  f.car->inputEnabled = true;
  f.run(1);
  EXPECT_GT(f.car->speed, 10);
}

TEST(CarController, ResetPutsACarOnItsRoofBackOnItsWheels) {
  CarFixture f(400, {0, 2.5f, 0});
  // A roll of 180 degrees drops the car onto its roof, and the yaw of 30 gives the reset a heading
  // to preserve.
  f.root->transform().setRotation(Transform::fromEuler({0, 30, 180}));
  f.run(2);
  EXPECT_LT(f.upright(), -0.9f);
  EXPECT_EQ(f.car->groundedWheelCount(), 0);
  f.car->resetUpright();
  f.run(1.5);
  EXPECT_GT(f.upright(), 0.99f);
  EXPECT_EQ(f.car->groundedWheelCount(), 4);
  EXPECT_NEAR(f.heading(), 30, 1) << "keeps its heading";
}

}  // namespace
}  // namespace sky
