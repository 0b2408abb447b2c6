#pragma once
// Pinch zoom of the customization view: in every frame with exactly two
// touches, d = (distance between the fingers one frame earlier) - (distance
// now), positive when the fingers close. A perspective camera's field of
// view grows by d x perspectiveZoomSpeed within 30..60 degrees; an
// orthographic camera's size by d x orthoZoomSpeed, never below 0.1.
// Enabled only in the customization view.
//
// Tunables: perspectiveZoomSpeed (degrees per pixel, 0.5), orthoZoomSpeed
// (world units per pixel, 0.5).
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

class ZoomCam : public sky::Component {
 public:
  static constexpr float minFieldOfView = 30;
  static constexpr float maxFieldOfView = 60;
  static constexpr float minOrthographicSize = 0.1f;

  sky::Ref<sky::Camera> camera;
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;

 protected:
  void update() override;
};
