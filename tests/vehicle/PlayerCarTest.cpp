// Which car is the player's: the one the autopilot, the console and the HUD
// act on. It is looked up every frame, so the engine keeps its cars as they
// come and go; these cases check that the answer follows every change a
// level run makes (a respawned or replaced car, cars switched off, input
// taken away, the autopilot steering).
#include <gtest/gtest.h>

#include "physics/PhysicsTestKit.h"
#include "platform/core/Engine.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

Object* car(Engine& e, const char* name, const char* tag, float x) {
  CarParams p;
  p.name = name;
  p.tag = tag;
  Object* o = nullptr;
  e.build([&] { o = buildCar(e, p, Vec3(x, 0.05f, 0)); });
  return o;
}

CarController* controller(Object* o) { return o->getComponent<CarController>(); }

TEST(PlayerCar, FollowsTheCarsAsTheyComeAndGo) {
  Engine engine;
  EXPECT_EQ(CarController::playerCar(engine), nullptr) << "no car yet";

  Object* showcase = car(engine, "Showcase", "Player", 0);
  controller(showcase)->inputEnabled = false;  // a model on a turntable
  EXPECT_EQ(CarController::playerCar(engine), nullptr) << "a car that takes no input is nobody's";

  Object* first = car(engine, "First", "Untagged", 5);
  Object* second = car(engine, "Second", "Untagged", 10);
  EXPECT_EQ(CarController::playerCar(engine), controller(first)) << "untagged: the first made";

  Object* driven = car(engine, "Driven", "Player", 15);
  EXPECT_EQ(CarController::playerCar(engine), controller(driven)) << "tagged Player wins over an earlier car";
  controller(driven)->externalInput = true;  // the autopilot steering it
  EXPECT_EQ(CarController::playerCar(engine), controller(driven)) << "still the player's under the autopilot";

  // A respawn that replaces the car: the old one goes at the end of the
  // frame, the new one is there from its creation.
  engine.destroy(driven);
  engine.tick(1.0f / 60);
  EXPECT_EQ(CarController::playerCar(engine), controller(first)) << "the destroyed car is forgotten";
  Object* replacement = car(engine, "Replacement", "Player", 15);
  EXPECT_EQ(CarController::playerCar(engine), controller(replacement));

  // Switched off and on again (a revive hides the car for a moment).
  replacement->setActive(false);
  EXPECT_EQ(CarController::playerCar(engine), controller(first));
  replacement->setActive(true);
  EXPECT_EQ(CarController::playerCar(engine), controller(replacement));
  controller(replacement)->setEnabled(false);
  EXPECT_EQ(CarController::playerCar(engine), controller(first));
  controller(replacement)->setEnabled(true);

  // Untagged cars driven from outside (the race opponent) never count.
  controller(first)->externalInput = true;
  engine.destroy(replacement);
  engine.tick(1.0f / 60);
  EXPECT_EQ(CarController::playerCar(engine), controller(second));
  controller(second)->externalInput = true;
  EXPECT_EQ(CarController::playerCar(engine), nullptr);

  // The tag is read when asked: a car tagged after it was made counts.
  second->setTag("Player");
  EXPECT_EQ(CarController::playerCar(engine), controller(second));
}

TEST(PlayerCar, ASceneLoadLeavesNoCarOfTheOldScene) {
  Engine engine;
  engine.registerScene("Empty", [](Engine&) {});
  engine.registerScene("Garage", [](Engine& e) {
    CarParams p;
    e.createObject("Lift");
    buildCar(e, p, Vec3(0, 0.05f, 0));
  });
  ASSERT_TRUE(engine.loadSceneNow("Garage"));
  CarController* garageCar = CarController::playerCar(engine);
  ASSERT_NE(garageCar, nullptr);
  ASSERT_TRUE(engine.loadSceneNow("Empty"));
  EXPECT_EQ(CarController::playerCar(engine), nullptr);
  ASSERT_TRUE(engine.loadSceneNow("Garage"));
  EXPECT_NE(CarController::playerCar(engine), nullptr) << "the new scene's car";
}

}  // namespace
}  // namespace sky
