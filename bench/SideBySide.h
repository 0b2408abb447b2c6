#pragma once
// A ratio goal measured side by side: the measured work and its baseline
// run in alternating blocks within one benchmark, so both see the same
// machine load; on a shared machine two separate benchmarks can differ by
// more than the overhead being measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Figures.h"

namespace bench {

// Each benchmark iteration runs `measured` then `baseline`, `block` calls
// each; reports the ratio of their times as the figure of `goal`, with the
// time per call of each.
template <class Measured, class Baseline>
void sideBySide(benchmark::State& state, const Goal& goal, int block, Measured&& measured, Baseline&& baseline) {
  using Clock = std::chrono::steady_clock;
  double measuredNs = 0, baselineNs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < block; ++i) measured();
    const auto t1 = Clock::now();
    for (int i = 0; i < block; ++i) baseline();
    const auto t2 = Clock::now();
    measuredNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    baselineNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double calls = static_cast<double>(state.iterations()) * block;
  if (calls <= 0 || baselineNs <= 0) return;
  auto perCall = [&](double ns) {
    char buf[32];
    const double each = ns / calls;
    if (each >= 1e3) std::snprintf(buf, sizeof buf, "%.2f us", each / 1e3);
    else std::snprintf(buf, sizeof buf, "%.1f ns", each);
    return std::string(buf);
  };
  state.counters["measured_ns"] = measuredNs / calls;
  state.counters["baseline_ns"] = baselineNs / calls;
  report(goal, measuredNs / baselineNs, perCall(measuredNs), perCall(baselineNs));
}

}  // namespace bench
