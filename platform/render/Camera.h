#pragma once
// A camera. The renderer draws through the highest-depth enabled camera on an
// active object; the state lives here so the headless build can read it.
#include "platform/core/Component.h"

namespace sky {

class Camera : public Component {
 public:
  float fieldOfView = 60;      // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half height, world units
  float nearClip = 0.3f;
  float farClip = 2000;
  int depth = 0;               // higher draws on top / wins as the main camera
  Color clearColor{0.45f, 0.65f, 0.9f, 1};

  // The camera the renderer uses now: enabled, on an active object, highest depth.
  static Camera* main(Engine& engine);

 protected:
  // Cameras keep themselves in their engine's list while enabled on an
  // active object, so main() need not scan the scene (it is asked every
  // frame by every billboard and lens flare).
  void onEnable() override;
  void onDisable() override;
};

}  // namespace sky
