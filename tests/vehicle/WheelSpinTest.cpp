// The wheel auto-rotation of cut-scene and menu cars.
#include <gtest/gtest.h>

#include "physics/PhysicsTestKit.h"
#include "platform/vehicle/WheelSpin.h"

namespace sky {
namespace {

// Checks that an enabled WheelSpin turns its object about the local x axis by `speed` degrees per
// second, and that disabling it freezes the rotation.
TEST(WheelSpin, TurnsAboutItsAxisInGameTimeUntilSwitchedOff) {
  Engine engine;
  WheelSpin* spin = nullptr;
  engine.build([&] {
    spin = engine.createObject("Wheel")->addComponent<WheelSpin>();
    spin->speed = 90;
  });
  testkit::runFrames(engine, 1);  // started
  const Quat before = spin->transform().localRotation();
  testkit::runSeconds(engine, 0.5);
  // The rotation since `before` alone: 90 degrees a second for 0.5 s gives 45.
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * spin->transform().localRotation()));
  EXPECT_NEAR(turned, 45, 0.5f);
  // The absolute value accepts either direction of turn.
  EXPECT_NEAR(glm::abs(glm::axis(glm::inverse(before) * spin->transform().localRotation()).x), 1, 1e-3f);

  spin->setEnabled(false);
  const Quat stopped = spin->transform().localRotation();
  testkit::runSeconds(engine, 0.5);
  EXPECT_EQ(spin->transform().localRotation(), stopped);
}

}  // namespace
}  // namespace sky
