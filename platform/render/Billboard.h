#pragma once
// Turns its object to face the main camera every frame (after the camera
// has moved), optionally only about the vertical axis, so sprites such as
// lens flares always show their face.
//
// A car's lamp glows ride the car with the follow camera behind it: seen
// from the car, the camera barely moves. The turn is kept as a local
// rotation, so while the camera and the world's up stay within
// kKeepDegrees of where they were at the last turn, seen from the parent,
// and nobody else turned the object, the old turn still faces the camera
// and is not worked out again.
//
// Tunables: kKeepDegrees (degrees the camera may drift before a new turn).
#include "platform/core/Component.h"

namespace sky {

class Billboard : public Component {
 public:
  bool verticalOnly = false;
  static constexpr float kKeepDegrees = 0.25f;

 protected:
  void lateUpdate() override;

 private:
  // At the last turn, in the parent's frame: the direction to the camera,
  // the world's up, and the local rotation the turn left.
  bool turned_ = false;
  Vec3 towardCamera_{0, 0, 1};
  Vec3 up_{0, 1, 0};
  Quat turn_{1, 0, 0, 0};
};

}  // namespace sky
