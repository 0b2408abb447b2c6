#pragma once
// The vehicle kit's settings for one engine (created on first use; it lasts
// across scene loads). Keyboard and gamepad always drive the player's car;
// the mobile input type picks which on-screen controls steer: left and right
// buttons, the steering wheel, or tilt. Gas, brake and handbrake buttons
// work with every type.
#include <string>

#include "platform/core/Engine.h"

namespace sky {

enum class MobileInputType { TouchButtons = 0, SteeringWheel = 1, Tilt = 2 };

class VehicleSettings : public EngineSystem {
 public:
  // Do not call it for the first time from inside another system's callback.
  static VehicleSettings& of(Engine& engine);

  MobileInputType mobileInputType = MobileInputType::TouchButtons;
  // The on-screen controls take part at all (off leaves keyboard and
  // gamepad only).
  bool mobileControls = true;

  // Sets the type from its code (0, 1, 2); any other code changes nothing
  // and returns false.
  bool setMobileInputType(int code);
  static const char* name(MobileInputType type);
};

}  // namespace sky
