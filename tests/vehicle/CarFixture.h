#pragma once
// A car on a flat deck, for the vehicle tests: the deck is 60 m wide and
// `length` long (top at y = 0, starting at z = -20), the car stands at the
// origin facing +Z.
#include <gtest/gtest.h>

#include "content/TestTrack.h"
#include "physics/PhysicsTestKit.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"

namespace sky::testkit {

class CarFixture {
 public:
  explicit CarFixture(float length = 400, Vec3 carAt = Vec3(0, 0.05f, 0)) {
    engine.build([&] {
      content::addBlock(engine, "Deck", {0, -0.5f, length / 2 - 20}, {60, 1, length});
      root = buildCar(engine, CarParams{}, carAt);
    });
    car = root->getComponent<CarController>();
    rb = root->getComponent<Rigidbody>();
  }

  void key(const char* name, bool down) { Input::of(engine).keyEvent(name, down); }
  void run(double seconds) { runSeconds(engine, seconds); }
  // Runs until `done` holds or `limit` seconds pass; returns the seconds taken
  // (or a negative number when the limit passed).
  template <class F>
  double runUntil(F done, double limit) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      engine.tick(1.0f / 60);
      if (done()) return frame / 60.0;
    }
    return -1;
  }
  Vec3 position() const { return root->transform().position(); }
  float heading() const {
    const Vec3 f = root->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  float upright() const { return root->transform().up().y; }

  Engine engine;
  Object* root = nullptr;
  CarController* car = nullptr;
  Rigidbody* rb = nullptr;
};

}  // namespace sky::testkit
