#include "content/EffectTemplates.h"

#include "Scripts/HammerCracksDestroy.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

using namespace sky;

namespace content {

namespace {

struct EffectTemplate {
  const char* path;
  const char* name;
  const char* preset;
  float lifeSeconds;  // game time until the effect removes itself; 0: never
};

// The cracks remove themselves through their own component; the others
// through a timed destroy, so a run never collects finished emitters.
constexpr EffectTemplate kEffects[] = {
    {kWaterSplashPath, "WaterSplash", "splash", 3.0f},
    {kHammerCracksPath, "HammerCracks", "cracks", 0.0f},
    {kHammerSmokePath, "HammerSmoke", "smoke", 3.0f},
    {kFireworksPath, "Fireworks", "fireworks", 0.0f},  // the win sequence keeps and removes it
};

}  // namespace

void registerEffectTemplates(Engine& engine) {
  for (const EffectTemplate& effect : kEffects) {
    engine.registerTemplate(effect.path, [effect](Engine& e) {
      Object* o = e.createObject(effect.name);
      auto* ps = o->addComponent<ParticleSystem>();
      ps->applyPreset(effect.preset);
      if (std::string_view(effect.preset) == "cracks") o->addComponent<HammerCracksDestroy>();
      if (effect.lifeSeconds > 0) e.destroy(o, effect.lifeSeconds);
      return o;
    });
  }
}

}  // namespace content
