#pragma once
// Circles its object (a camera) around the player's car: every frame it
// turns about the world's vertical axis through the object tagged "Player".
//
// Tunables: speedMod degrees per second, in the sense of
// Transform::rotateAround for a positive angle about +Y.
#include "platform/core/Component.h"

class CameraRotateAround : public sky::Component {
 public:
  float speedMod = 10;

 protected:
  void update() override;
};
