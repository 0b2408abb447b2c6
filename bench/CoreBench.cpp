// Per-frame cost of many components against a plain loop doing the same math.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "SideBySide.h"
#include "platform/core/Log.h"

namespace {

// Added whole on each update, whatever the frame time, so the engine and the plain loop turn by
// the same step.
const sky::Vec3 kStep{0.3f, 1.1f, 0.7f};

class Spinner : public sky::Component {
 protected:
  void update() override { transform().rotate(kStep); }
};

void BM_EngineFrame10kSpinners(benchmark::State& state) {
  sky::Engine engine;
  engine.build([&] {
    for (int i = 0; i < 10000; ++i) engine.createObject("Spinner")->addComponent<Spinner>();
  });
  // One frame runs before the clock starts, so work done only on the first frame after the build
  // is not measured.
  engine.tick(1.0f / 60);
  for (auto _ : state) engine.tick(1.0f / 60);
  benchmark::DoNotOptimize(engine.allObjects().front()->transform().localRotation());
  // Counts single rotations: 200 iterations report 2,000,000 items, comparable with the plain
  // loop's count.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_EngineFrame10kSpinners)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop10kRotations(benchmark::State& state) {
  std::vector<sky::Quat> rotations(10000, sky::Quat(1, 0, 0, 0));
  for (auto _ : state) {
    // The Euler step is converted inside the loop, for each quaternion, rather than once
    // beforehand; normalizing keeps rounding errors from building up over many passes.
    for (auto& q : rotations) q = glm::normalize(q * sky::Transform::fromEuler(kStep));
    // Makes the compiler treat memory as read here, so it cannot drop the stores of a pass.
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(rotations.front());
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainLoop10kRotations)->Unit(benchmark::kMicrosecond);

// The goal's ratio: an engine frame of the spinners and the plain loop's
// pass in alternating blocks.
const bench::Goal& kSpinnersGoal = bench::declareGoal(
    {"10k components rotating vs plain loop", "BM_Spinners10kSideBySide", 1.5, bench::Unit::Ratio, false});
// The goal above names this function in a string, so a rename has to change both.
void BM_Spinners10kSideBySide(benchmark::State& state) {
  sky::Engine engine;
  engine.build([&] {
    for (int i = 0; i < 10000; ++i) engine.createObject("Spinner")->addComponent<Spinner>();
  });
  engine.tick(1.0f / 60);
  std::vector<sky::Quat> rotations(10000, sky::Quat(1, 0, 0, 0));
  // Both sides handle 10,000 rotations per call, so their times can be divided without scaling.
  bench::sideBySide(state, kSpinnersGoal, 5, [&] { engine.tick(1.0f / 60); },
                    [&] {
                      for (auto& q : rotations) q = glm::normalize(q * sky::Transform::fromEuler(kStep));
                      benchmark::ClobberMemory();
                    });
  benchmark::DoNotOptimize(rotations.front());
}
BENCHMARK(BM_Spinners10kSideBySide)->Unit(benchmark::kMillisecond);

}  // namespace
