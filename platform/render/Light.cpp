/*
 * Adds a point light to an object and fills in its settings in one call.
 */
#include "platform/render/Light.h"

#include "platform/core/Object.h"

namespace sky {

Light* Light::addPoint(Object& o, Color color, float intensity, float range, float spotAngle) {
  auto* l = o.addComponent<Light>();
  l->type = LightType::Point;
  l->color = color;
  l->intensity = intensity;
  l->range = range;
  l->spotAngle = spotAngle;
  // The field starts out true for the sun, so it has to be cleared here.
  l->shadows = false;
  return l;
}

SKY_BIND(Light) {
  b.field("color", &Light::color);
  b.field("intensity", &Light::intensity);
}

}  // namespace sky
