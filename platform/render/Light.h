#pragma once
// A light: the sun (directional, along the object's forward) or a point
// light; a point light with a spotAngle shines in a cone along its forward
// (headlights).
#include "platform/core/Component.h"

namespace sky {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 1;
  float range = 10;     // point lights, world units
  float spotAngle = 0;  // degrees from the forward to the cone's edge; 0: every way
  bool shadows = true;  // the sun's only: point lights never cast

  // Adds a point light to `o` (a cone when spotAngle > 0).
  static Light* addPoint(Object& o, Color color, float intensity, float range, float spotAngle = 0);
};

}  // namespace sky
