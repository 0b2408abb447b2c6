#pragma once
// Nitro on the player's car, in the physics step: while running, pushes the
// car forward up to a speed cap and widens the follow camera's maximum field
// of view; otherwise narrows it back. Stops on the first step in which the
// first wheel leaves the ground.
//
// Tunables: value 40 units/s^2 (an acceleration, mass-independent);
// maxVelocity 50 units/s; CameraFovSpeed 20 degrees/s; minFOV 65, MaxFOV 80.
#include "platform/core/Component.h"

namespace sky {
class Rigidbody;
class CarController;
}  // namespace sky

class NosHolder : public sky::Component {
 public:
  float value = 40;
  float maxVelocity = 50;
  float CameraFovSpeed = 20;
  float minFOV = 65;
  float MaxFOV = 80;
  bool IsNosRun = false;
  sky::Ref<sky::Rigidbody> m_rigidbody;
  sky::Ref<sky::Object> mainCam;
  sky::Ref<sky::CarController> carController;

 protected:
  void start() override;
  void fixedUpdate() override;
};
