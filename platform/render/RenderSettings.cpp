/*
 * Finds or creates an engine's one set of look settings and returns it to defaults when a scene
 * unloads.
 */
#include "platform/render/RenderSettings.h"

namespace sky {

RenderSettings& RenderSettings::of(Engine& engine) {
  if (auto* s = engine.system<RenderSettings>()) return *s;
  return engine.addSystem<RenderSettings>();
}

void RenderSettings::sceneUnloading() { *this = RenderSettings(); }

}  // namespace sky
