#pragma once
// Base of the on-screen driving controls. A control that is switched on and
// shown registers with Input, which combines what every shown control says
// into one DrivingControlState for the car. Controls hit-test touches
// against their UiRect on the reference canvas.
#include "platform/core/Component.h"
#include "platform/input/CanvasRect.h"
#include "platform/input/DrivingControlState.h"

namespace sky {

class Input;

class DrivingControl : public Component {
 public:
  virtual void contribute(DrivingControlState& state) const = 0;
  // Whether a screen point lies on the control.
  virtual bool covers(Vec2 screen) const;

 protected:
  void onEnable() override;
  void onDisable() override;
  Input& input() const;
  CanvasRect rect() const;
  // The finger of an active touch on the control, or none (-2).
  int fingerOnControl() const;
};

}  // namespace sky
