/*
 * Wires the SDK parts of one engine together on its unscaled clock and pumps them once a frame.
 * of() returns the engine's existing instance or adds one, so repeated calls share the same
 * services.
 */
#include "platform/sdk/SdkServices.h"

namespace sky {

SdkServices::SdkServices(Engine& engine)
    : timeline_([&engine] { return engine.time().unscaledTime; }),
      headlessViewer_(timeline_, appState_),
      ads_(timeline_, executor_, appState_, engine.device()),
      consent_(timeline_, engine.device()),
      analytics_([&engine] { return engine.time().unscaledTime; }) {
  ads_.setViewer(&headlessViewer_);
}

SdkServices::~SdkServices() = default;

SdkServices& SdkServices::of(Engine& engine) {
  if (auto* s = engine.system<SdkServices>()) return *s;
  return engine.addSystem<SdkServices>(engine);
}

SdkServices& SdkServices::install(Engine& engine, const std::filesystem::path& dataDir) {
  SdkServices& s = of(engine);
  s.analytics().setOutputPath(dataDir / "analytics.jsonl");
  return s;
}

void SdkServices::beforeUpdate() {
  analytics_.poll();
  timeline_.runDue();
  // Drained last, so actions posted by the replies just run are carried out in this same frame.
  executor_.drain();
}

}  // namespace sky
