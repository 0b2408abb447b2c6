/*
 * Runs the nitro component on a bare car and camera, with no scene loaded, and checks view width
 * and forward speed while the flag is on, at high speed, and after it is cleared.
 */
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/NosHolder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/FollowCamera.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

TEST_F(EngineTest, NitroWidensTheViewPushesUpToTheCapAndNarrowsBack) {
  GameManager* gm = nullptr;
  FollowCamera* follow = nullptr;
  NosHolder* nos = nullptr;
  Rigidbody* body = nullptr;
  engine->build([&] {
    Object* manager = engine->createObject("GameManager");
    gm = manager->addComponent<GameManager>();
    manager->setActive(false);  // only its references are needed here
    Object* cam = engine->createObject("Camera");
    follow = cam->addComponent<FollowCamera>();
    follow->maxFieldOfView = 65;
    gm->mainCamera = cam;
    Object* car = engine->createObject("Car");
    body = car->addComponent<Rigidbody>();
    body->useGravity = false;
    nos = car->addComponent<NosHolder>();
  });
  // The static outlives this test, so the last line clears it; the EXPECT checks don't return
  // early, so that line is still reached when one fails.
  GameManager::instance = gm;
  frames(1);
  nos->IsNosRun = true;
  runFor(0.75, 0.02f);
  EXPECT_NEAR(follow->maxFieldOfView, 80, 0.5f);
  runFor(1.0, 0.02f);
  EXPECT_LT(follow->maxFieldOfView, 80.5f) << "passes the widest view by less than a step";
  EXPECT_GT(body->velocity().z, 30.0f) << "pushed along the car's forward axis at 40 m/s^2";
  body->setVelocity({0, 0, 60});
  const float fast = follow->maxFieldOfView;
  frames(5, 0.02f);
  EXPECT_NEAR(body->velocity().z, 60.0f, 0.5f) << "no push at or above the cap";
  EXPECT_GE(follow->maxFieldOfView, fast);

  nos->IsNosRun = false;
  // Widening may end slightly past 80, so an exact start keeps the timing below predictable.
  follow->maxFieldOfView = 80;
  // At 15 degrees per 0.75 s, or 20 per second, 0.7 s leaves about 66, still above 65.5.
  runFor(0.7, 0.02f);
  EXPECT_GT(follow->maxFieldOfView, 65.5f);
  runFor(0.1, 0.02f);
  EXPECT_FLOAT_EQ(follow->maxFieldOfView, 65) << "80 back to 65 in about 0.75 s, then held";
  GameManager::instance = nullptr;
}
