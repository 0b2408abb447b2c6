#include "platform/render/SpeedBlur.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace sky {

float SpeedBlur::activeStrength(Engine& engine, Vec2* center) {
  float best = 0;
  for (Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    if (auto* b = o->getComponent<SpeedBlur>(); b && b->enabled() && b->strength > best) {
      best = std::min(b->strength, 1.0f);
      if (center) *center = b->center;
    }
  }
  return best;
}

SKY_BIND(SpeedBlur) { b.field("strength", &SpeedBlur::strength); }

}  // namespace sky
