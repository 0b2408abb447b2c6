// `autopilot on` keeps the computer driver on the player's car: the car of a
// run, and the next run's car after a restart replaces it, as the level
// matrix and `--autopilot` play rely on. The keeper remembers the car it
// equipped instead of searching each frame, so a new car must still be
// found and the old one's driver must not be carried over.
#include <gtest/gtest.h>

#include <string>

#include "app/rig/HeadlessGame.h"
#include "app/rig/LevelRunDriver.h"
#include "content/levels/Autopilot.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "support/TestEngine.h"

namespace {

TEST(AutopilotKeeper, EquipsEachRunsCarAndOnlyThat) {
  testing_support::LogCapture quiet;
  rig::HeadlessGame game({}, 7);
  game.run("load MainMenu; frames 2; " + rig::classicLevelCommands(3) + "; autopilot on; wait 25");
  sky::CarController* first = sky::CarController::playerCar(game.engine());
  ASSERT_NE(first, nullptr) << "the run's car";
  const sky::Object* firstCar = &first->object();
  auto* ap = firstCar->getComponent<content::Autopilot>();
  ASSERT_NE(ap, nullptr) << "the autopilot took the run's car";
  EXPECT_TRUE(ap->isActiveAndEnabled());
  EXPECT_GT(first->speed, 20) << "and drives it";

  // The same run again, as the restart button does: a new scene, a new car.
  game.run(rig::classicLevelCommands(3) + "; wait 25");
  sky::CarController* second = sky::CarController::playerCar(game.engine());
  ASSERT_NE(second, nullptr);
  auto* ap2 = second->object().getComponent<content::Autopilot>();
  ASSERT_NE(ap2, nullptr) << "the new run's car is equipped too";
  EXPECT_GT(second->speed, 20) << "and driven";
  int autopilots = 0;
  for (sky::Object* o : game.engine().allObjects()) autopilots += o->getComponent<content::Autopilot>() != nullptr;
  EXPECT_EQ(autopilots, 1) << "one autopilot, on the car being driven";

  game.run("autopilot off; frames 2");
  EXPECT_FALSE(ap2->isActiveAndEnabled());
}

}  // namespace
