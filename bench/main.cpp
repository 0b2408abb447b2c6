// Runs the benchmarks, then prints the figures the studio tracks as one
// short table: each figure with its goal, ratios measured side by side in
// this run. Add a row to kFigures when a benchmark gains a goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Figure {
  const char* what;
  const char* benchmark;  // measured
  const char* baseline;   // null: an absolute figure in ns
  double goal;            // ratio, or ns when there is no baseline
};

const Figure kFigures[] = {
    {"10k components rotating vs plain loop", "BM_EngineFrame10kSpinners", "BM_PlainLoop10kRotations", 1.5},
    {"cached preference read (ns)", "BM_PrefCachedRead", nullptr, 50},
    {"committed preference write vs raw SQLite", "BM_PrefCommittedWrite", "BM_RawSqliteInsert", 1.2},
    {"physics step vs bare Bullet world", "BM_PhysicsStepGameWorld", "BM_PhysicsStepBareBullet", 1.2},
};

// Keeps the real time per iteration (ns) of every run, as well as printing.
class Recorder : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        ns[r.benchmark_name()] = r.GetAdjustedRealTime() * toNs(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  static double toNs(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond: return 1;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kSecond: return 1e9;
    }
    return 1;
  }
};

std::string pretty(double ns) {
  char buf[64];
  if (ns >= 1e6) std::snprintf(buf, sizeof buf, "%.2f ms", ns / 1e6);
  else if (ns >= 1e3) std::snprintf(buf, sizeof buf, "%.2f us", ns / 1e3);
  else std::snprintf(buf, sizeof buf, "%.1f ns", ns);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();

  std::printf("\n%-44s %14s %14s %8s %8s  %s\n", "figure", "measured", "baseline", "value", "goal", "");
  for (const Figure& f : kFigures) {
    auto m = rec.ns.find(f.benchmark);
    if (m == rec.ns.end()) continue;
    if (f.baseline) {
      auto b = rec.ns.find(f.baseline);
      if (b == rec.ns.end()) continue;
      const double ratio = m->second / b->second;
      std::printf("%-44s %14s %14s %7.2fx %7.2fx  %s\n", f.what, pretty(m->second).c_str(), pretty(b->second).c_str(),
                  ratio, f.goal, ratio <= f.goal ? "ok" : "MISSED");
    } else {
      std::printf("%-44s %14s %14s %8s %5.0f ns  %s\n", f.what, pretty(m->second).c_str(), "-", "-", f.goal,
                  m->second <= f.goal ? "ok" : "MISSED");
    }
  }
  return 0;
}
