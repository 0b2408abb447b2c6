#pragma once
// A drag surface (a UI panel) that orbits the follow camera while a finger
// drags on it. Only a finger that comes down on the panel, and not on a
// driving control, drags; letting go hands the orbit back to the camera,
// which eases it home.
//
// Tunables: followCamera (found in the scene when empty), yawPerUnit and
// pitchPerUnit (degrees per canvas unit of finger movement).
// State: dragging.
#include "platform/core/Component.h"

namespace sky {

class FollowCamera;

class TouchDragCamera : public Component {
 public:
  Ref<FollowCamera> followCamera;
  float yawPerUnit = 0.3f;
  float pitchPerUnit = 0.15f;
  bool dragging = false;

 protected:
  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  int finger_ = 0;
};

}  // namespace sky
