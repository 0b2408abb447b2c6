#include "platform/render/SpeedBlur.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace sky {

namespace {
// The blurs that are on, of every engine on this thread, in the order their
// objects were made (the order a walk of the scene meets them in).
thread_local std::vector<SpeedBlur*> onNow;
}  // namespace

void SpeedBlur::onEnable() {
  const auto at = std::upper_bound(onNow.begin(), onNow.end(), this, [](const SpeedBlur* a, const SpeedBlur* b) {
    return a->object().serial() < b->object().serial();
  });
  onNow.insert(at, this);
}

void SpeedBlur::onDisable() { std::erase(onNow, this); }

float SpeedBlur::activeStrength(Engine& engine, Vec2* center) {
  float best = 0;
  // Objects kept across loads come first in a walk of the scene.
  for (const bool kept : {true, false})
    for (const SpeedBlur* b : onNow) {
      if (&b->engine() != &engine || b->object().keepAlive() != kept || !b->isActiveAndEnabled()) continue;
      if (b->strength > best) {
        best = std::min(b->strength, 1.0f);
        if (center) *center = b->center;
      }
    }
  return best;
}

SKY_BIND(SpeedBlur) { b.field("strength", &SpeedBlur::strength); }

}  // namespace sky
