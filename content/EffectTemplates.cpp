#include "content/EffectTemplates.h"

#include <string_view>

#include "Scripts/HammerCracksDestroy.h"
#include "content/EffectLifetime.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

using namespace sky;

namespace content {

namespace {

// One emitter of an effect: its look and which way it throws (pitch about
// the effect's x axis, degrees; -90 throws straight up).
struct Layer {
  const char* preset;
  float pitch;
};

struct EffectTemplate {
  const char* path;
  const char* name;
  Layer layers[3];
  float lifeSeconds;  // game time until the effect removes itself; 0: never
  int ready;          // instances a level run keeps made (0: not pooled)
};

// The cracks remove themselves through their own component, the fireworks
// through the win sequence that keeps them; the others through a timed
// destroy (EffectLifetime), so a run never collects finished emitters. The
// splash is a crown of spray thrown up, a cloud of mist and a ring of foam
// on the sea. What a drive spawns again and again is pooled, with a few
// made when the run's scene is built, so a hit or a landing in the middle
// of a run allocates nothing: as many as can be alive at once on a track
// (a hammer lasts 3 s, a landing's dust 2 s).
constexpr EffectTemplate kEffects[] = {
    {kWaterSplashPath, "WaterSplash", {{"splash", -90}, {"mist", -90}, {"foam", -90}}, 3.5f, 0},
    {kHammerCracksPath, "HammerCracks", {{"cracks", 0}}, 0.0f, 3},
    {kHammerSmokePath, "HammerSmoke", {{"smoke", 0}}, 3.0f, 3},
    {kFireworksPath, "Fireworks", {{"fireworks", 0}}, 0.0f, 0},
    {kLandingDustPath, "LandingDust", {{"dust", -90}}, 2.0f, 3},
    {kLandingSparksPath, "LandingSparks", {{"sparks", -90}, {"dust", -90}}, 2.0f, 2},
};

}  // namespace

void registerEffectTemplates(Engine& engine) {
  for (const EffectTemplate& effect : kEffects) {
    engine.registerTemplate(effect.path, [effect](Engine& e) {
      Object* o = e.createObject(effect.name);
      for (const Layer& layer : effect.layers) {
        if (!layer.preset) break;
        // Each layer on a child: instantiating sets the root's rotation.
        Object* host = e.createObject(layer.preset, o);
        host->transform().setLocalRotation(Transform::fromEuler({layer.pitch, 0, 0}));
        host->addComponent<ParticleSystem>()->applyPreset(layer.preset);
      }
      if (std::string_view(effect.layers[0].preset) == "cracks") o->addComponent<HammerCracksDestroy>();
      if (effect.lifeSeconds > 0) o->addComponent<EffectLifetime>()->seconds = effect.lifeSeconds;
      return o;
    });
    if (effect.ready > 0) engine.poolTemplate(effect.path);
  }
}

void prewarmEffects(Engine& engine) {
  for (const EffectTemplate& effect : kEffects)
    if (effect.ready > 0 && engine.hasTemplate(effect.path)) engine.prewarmTemplate(effect.path, effect.ready);
}

std::vector<std::string> effectTemplatePaths() {
  std::vector<std::string> out;
  for (const EffectTemplate& effect : kEffects) out.emplace_back(effect.path);
  return out;
}

}  // namespace content
