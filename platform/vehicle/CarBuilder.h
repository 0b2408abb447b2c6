#pragma once
// Builds a drivable car as an object tree, for content to dress up:
//
//   <name>             Rigidbody, CarController   (tag from the params)
//     Body             BoxCollider                (chassis)
//     Cabin            BoxCollider                (when cabin is on)
//     WheelFL, WheelFR, WheelRL, WheelRR   CarWheel, at the suspension mounts
//       Model          the visual wheel the controller moves and spins
//
// Renderers are content's to add (to Body, Cabin and the Models). The car
// origin is at ground level under the chassis centre: placed at a point on
// a deck, it settles onto its wheels. The controller and wheel tunables
// keep their defaults; content changes them on the returned object.
#include <string>

#include "platform/core/Engine.h"

namespace sky {

struct CarParams {
  std::string name = "Car";
  std::string tag = "Player";
  float mass = 1200;                      // kg
  Vec3 bodySize{1.8f, 0.55f, 4.2f};       // m
  Vec3 bodyCenter{0, 0.72f, 0};           // m above the origin
  bool cabin = true;
  Vec3 cabinSize{1.5f, 0.5f, 2.0f};
  Vec3 cabinCenter{0, 1.22f, -0.25f};
  Vec3 centerOfMass{0, 0.4f, 0.05f};      // low: the car resists rolling over
  float track = 1.6f;                     // m between left and right wheel centres
  float wheelBase = 2.7f;                 // m between front and rear axles
  float mountHeight = 0.56f;              // m: top of the suspension travel
  float wheelRadius = 0.34f;
  float suspensionDistance = 0.3f;
  float spring = 35000;
  float damper = 3500;
};

// Builds the car (inside engine.build, so it wakes complete) at a pose.
Object* buildCar(Engine& engine, const CarParams& params, Vec3 position = Vec3(0), Quat rotation = identityQuat(),
                 Object* parent = nullptr);

}  // namespace sky
