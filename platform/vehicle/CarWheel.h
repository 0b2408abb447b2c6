#pragma once
// One wheel of a CarController: its object sits at the top of the
// suspension travel (the mount), axes aligned with the car. Each physics
// step the car casts a ray down from the mount; a hit within
// suspensionDistance + radius puts the wheel on the ground. The `model`
// child is moved along the travel, steered and spun to show it.
//
// Tunables: radius (m), suspensionDistance (m of travel), spring (N/m),
// damper (N s/m), front (steered; the car's drive type says which wheels
// are driven).
// State (per physics step): isGrounded, compression (0 at full droop, 1 at
// full travel; more when bottoming out), groundPoint, groundNormal,
// groundObject, forwardSlip and sidewaysSlip (m/s of sliding at the
// contact), steerAngle (degrees), rpm.
#include "platform/core/Component.h"

namespace sky {

class CarWheel : public Component {
 public:
  float radius = 0.34f;
  float suspensionDistance = 0.3f;
  float spring = 35000;
  float damper = 3500;
  bool front = false;
  Ref<Object> model;

  bool isGrounded = false;
  float compression = 0;
  Vec3 groundPoint{0, 0, 0};
  Vec3 groundNormal{0, 1, 0};
  Ref<Object> groundObject;
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  float steerAngle = 0;
  float rpm = 0;

 private:
  friend class CarController;
  float lastTravel_ = 0;  // metres of compression at the previous step
  float spin_ = 0;        // degrees of roll of the model
  float hitDistance_ = 0;
};

}  // namespace sky
