/*
 * Compares the finger distance of this frame with that of the previous one and applies the
 * difference to the assigned camera, in the unit its projection uses.
 */
#include "Scripts/ZoomCam.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void ZoomCam::update() {
  sky::Input& in = sky::Input::of(engine());
  sky::Camera* cam = camera.get();
  if (!cam || in.touchCount() != 2) return;
  const sky::Touch a = in.touch(0);
  const sky::Touch b = in.touch(1);
  // Position minus delta is where a finger was before. Fingers going from 200 to 180 apart give d
  // = 20, which widens the view by 10 degrees at speed 0.5.
  const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
  const float now = glm::length(a.position - b.position);
  const float d = before - now;
  if (cam->orthographic) {
    cam->orthographicSize = std::max(cam->orthographicSize + d * orthoZoomSpeed, minOrthographicSize);
  } else {
    cam->fieldOfView = std::clamp(cam->fieldOfView + d * perspectiveZoomSpeed, minFieldOfView, maxFieldOfView);
  }
}

SKY_BIND(ZoomCam) {
  b.field("camera", &ZoomCam::camera);
  b.field("perspectiveZoomSpeed", &ZoomCam::perspectiveZoomSpeed);
  b.field("orthoZoomSpeed", &ZoomCam::orthoZoomSpeed);
}
