// Costs of the generated content: making a level's layout, building its
// whole object tree from the template, and one frame of the heaviest
// level's moving obstacles (the animators alone, then the full frame with
// their kinematic bodies and the physics step).
#include <benchmark/benchmark.h>

#include "content/Templates.h"
#include "content/levels/LevelGenerator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

// The level with the most moving obstacles.
int heaviestLevel() {
  static const int n = [] {
    int best = 1;
    std::size_t most = 0;
    for (int i = 1; i <= content::kLevelCount; ++i) {
      const std::size_t k = content::generateLevel(i).obstacles.size();
      if (k > most) most = k, best = i;
    }
    return best;
  }();
  return n;
}

struct QuietEngine {
  QuietEngine() {
    previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
    engine.setPrefs(&prefs);
    engine.setDevice(&device);
    content::registerTemplates(engine);
  }
  ~QuietEngine() { sky::setLogSink(previous); }
  sky::LogSink previous;
  sky::MemoryPreferenceStore prefs;
  sky::Device device;
  sky::Engine engine;
};

void BM_GenerateLevel(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(content::generateLevel(n));
}
BENCHMARK(BM_GenerateLevel)->Arg(1)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLevel(benchmark::State& state) {
  QuietEngine q;
  const std::string path = content::levelTemplatePath(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    sky::Object* level = q.engine.instantiate(path);
    q.engine.destroy(level);
    q.engine.tick(0);
  }
}
BENCHMARK(BM_InstantiateLevel)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Every animator of the heaviest level on its own object, nothing else: the
// per-frame cost of the moving obstacles themselves.
void BM_HeaviestLevelAnimatorsFrame(benchmark::State& state) {
  QuietEngine q;
  const auto layout = content::generateLevel(heaviestLevel());
  q.engine.build([&] {
    for (const auto& o : layout.obstacles) {
      sky::Object* obj = q.engine.createObject(o.component);
      obj->transform().setPosition(o.position);
      q.engine.createObject("Arm", obj);
      obj->addComponent(o.component);
    }
  });
  q.engine.tick(1.0f / 60);
  for (auto _ : state) q.engine.tick(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(layout.obstacles.size()));
  state.SetLabel("level " + std::to_string(heaviestLevel()) + ", " + std::to_string(layout.obstacles.size()) +
                 " animators");
}
BENCHMARK(BM_HeaviestLevelAnimatorsFrame)->Unit(benchmark::kMicrosecond);

// The heaviest level instantiated whole, with the environment: one frame at
// 60 fps (animators, kinematic bodies following them, the physics step).
void BM_HeaviestLevelFullFrame(benchmark::State& state) {
  QuietEngine q;
  q.engine.instantiate(content::kEnvironmentPath);
  q.engine.instantiate(content::levelTemplatePath(heaviestLevel()));
  for (int i = 0; i < 10; ++i) q.engine.tick(1.0f / 60);
  for (auto _ : state) q.engine.tick(1.0f / 60);
  state.SetLabel("level " + std::to_string(heaviestLevel()));
}
BENCHMARK(BM_HeaviestLevelFullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
