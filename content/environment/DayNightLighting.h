#pragma once
// Lights the environment for the sky the player chose: when it starts it
// switches on the sun (and daylight ambient and fog) for "DayAndNight" 0 and
// the moon (and night ambient and fog) for any other value.
#include "platform/core/Component.h"

namespace content {

class DayNightLighting : public sky::Component {
 public:
  sky::Ref<sky::Object> sun;
  sky::Ref<sky::Object> moon;

 protected:
  void start() override;
};

}  // namespace content
