#pragma once
// Shows a panel's close control `crossbtn` 5 s (game time) after each
// opening of the panel; nothing here hides it again.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class crossx : public sky::Component {
 public:
  static constexpr float delaySeconds = 5;

  sky::Ref<sky::Object> crossbtn;

 protected:
  void onEnable() override;

 private:
  sky::Routine showCross();
};
