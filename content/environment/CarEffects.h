#pragma once
// Drawn-only effects of the player's car, on the environment of a run: it
// watches the car the run placed (PlayerCar::instance) and
//   - spawns landing dust where the wheels touch down after a drop, and
//     sparks as well on a hard landing;
//   - plays tyre smoke behind the rear wheels while the handbrake slides
//     the car;
//   - at night, puts two headlights on the car that light the deck ahead;
//   - buzzes the device on a hard landing (the sparks' speed) and when the
//     car crashes (the run's ending turns to a car fail), unless the player
//     turned vibration off (GameOptions).
// Nothing here touches the car's physics or the game's rules.
//
// Tunables: dustSpeed 6 m/s and sparkSpeed 11 m/s of downward speed at the
// touch-down; minAirTime 0.25 s airborne before a touch-down counts;
// smokeSpeed 12 km/h; headlight range 45 m, cone 28 degrees; landingBuzzMs
// 40 and crashBuzzMs 180 ms of vibration.
#include <vector>

#include "platform/core/Component.h"

namespace sky {
class CarController;
class ParticleSystem;
}  // namespace sky

namespace content {

class CarEffects : public sky::Component {
 public:
  float dustSpeed = 6;
  float sparkSpeed = 11;
  float minAirTime = 0.25f;
  float smokeSpeed = 12;
  float headlightRange = 45;
  float headlightCone = 28;
  int landingBuzzMs = 40;
  int crashBuzzMs = 180;

  // What it did, for QA: touch-downs that raised dust, whether the tyres
  // smoke now, headlights on the current car.
  int landings = 0;
  bool smoking = false;
  int headlights = 0;
  int buzzes = 0;

 protected:
  void update() override;

 private:
  void attach(sky::Object& car);
  void land(float downSpeed);
  void buzz(int ms);

  sky::Ref<sky::Object> car_;
  sky::Ref<sky::CarController> controller_;
  std::vector<sky::Ref<sky::ParticleSystem>> smoke_;
  sky::Vec3 lastPosition_{0};
  float fallSpeed_ = 0;  // fastest downward speed of the current flight, m/s
  float airTime_ = 0;
  bool crashed_ = false;  // the run's car-fail ending has buzzed already
};

}  // namespace content
