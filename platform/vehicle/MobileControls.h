#pragma once
// Shows the on-screen steering of the mobile input type chosen in
// VehicleSettings and hides the other two, every frame, so a change of the
// setting shows at once. Gas, brake and handbrake buttons live outside
// these groups and stay shown.
//
// Tunables: touchButtons (the left and right buttons), steeringWheel (the
// wheel widget), tilt (the object carrying TiltSteering).
#include "platform/core/Component.h"

namespace sky {

class MobileControls : public Component {
 public:
  Ref<Object> touchButtons;
  Ref<Object> steeringWheel;
  Ref<Object> tilt;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace sky
