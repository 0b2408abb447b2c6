// Runs the benchmarks, then prints the figures the studio tracks as one
// short table: each figure with its goal, ratios measured side by side in
// this run. Add a row to kFigures when a benchmark gains a goal; a benchmark
// that works its figure out itself hands it over with bench::reportFigure.
//
// Figures measured outside this process (start-up, peak memory of the real
// executable) come in through the file named by SKY_BENCH_EXTRA, one per
// line: what<TAB>value<TAB>unit<TAB>goal<TAB>lower|higher, unit one of ms,
// MB, x, /s, ns, n (a count). scripts/bench measures them and passes the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"

namespace {

struct Figure {
  const char* what;
  const char* benchmark;  // measured
  const char* baseline;   // null: an absolute figure in ns
  double goal;            // ratio, or ns when there is no baseline
};

const Figure kFigures[] = {
    {"cached preference read (ns)", "BM_PrefCachedRead", nullptr, 50},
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

std::string valueText(double v, bench::Unit u) {
  char buf[64];
  switch (u) {
    case bench::Unit::Nanoseconds: return pretty(v);
    case bench::Unit::Ratio: std::snprintf(buf, sizeof buf, "%.2fx", v); break;
    case bench::Unit::PerSecond: std::snprintf(buf, sizeof buf, "%.0f/s", v); break;
    case bench::Unit::Milliseconds: std::snprintf(buf, sizeof buf, "%.1f ms", v); break;
    case bench::Unit::Megabytes: std::snprintf(buf, sizeof buf, "%.0f MB", v); break;
    case bench::Unit::Count: std::snprintf(buf, sizeof buf, "%.0f", v); break;
  }
  return buf;
}

// Lines of SKY_BENCH_EXTRA; a line that does not parse is reported and skipped.
std::vector<bench::Figure> externalFigures() {
  std::vector<bench::Figure> out;
  const char* path = std::getenv("SKY_BENCH_EXTRA");
  if (!path || !*path) return out;
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "bench: cannot read %s\n", path);
    return out;
  }
  const std::map<std::string, bench::Unit> units = {{"ms", bench::Unit::Milliseconds}, {"MB", bench::Unit::Megabytes},
                                                     {"x", bench::Unit::Ratio},        {"/s", bench::Unit::PerSecond},
                                                     {"ns", bench::Unit::Nanoseconds}, {"n", bench::Unit::Count}};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, '\t');) cols.push_back(c);
    bench::Figure f;
    char* end = nullptr;
    bool ok = cols.size() == 5 && units.count(cols[2]) && (cols[4] == "lower" || cols[4] == "higher");
    if (ok) {
      f.what = cols[0];
      f.value = std::strtod(cols[1].c_str(), &end);
      ok = end && *end == 0 && !cols[1].empty();
      f.goal = std::strtod(cols[3].c_str(), &end);
      ok = ok && end && *end == 0 && !cols[3].empty();
      f.unit = units.at(cols[2]);
      f.higherIsBetter = cols[4] == "higher";
    }
    if (ok) out.push_back(f);
    else std::fprintf(stderr, "bench: skipped figure line '%s'\n", line.c_str());
  }
  return out;
}

void printRow(const bench::Figure& f) {
  const bool met = f.higherIsBetter ? f.value >= f.goal : f.value <= f.goal;
  const std::string value = valueText(f.value, f.unit);
  const std::string goal = (f.higherIsBetter ? ">= " : "<= ") + valueText(f.goal, f.unit);
  std::printf("%-44s %18s %16s %10s %12s  %s\n", f.what.c_str(), f.measured.empty() ? value.c_str() : f.measured.c_str(),
              f.baseline.empty() ? "-" : f.baseline.c_str(), value.c_str(), goal.c_str(), met ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();

  std::printf("\n%-44s %18s %16s %10s %12s  %s\n", "figure", "measured", "baseline", "value", "goal", "");
  for (const Figure& f : kFigures) {
    auto m = rec.ns.find(f.benchmark);
    if (m == rec.ns.end()) continue;
    bench::Figure row{f.what, m->second, f.goal, bench::Unit::Nanoseconds, false, pretty(m->second), ""};
    if (f.baseline) {
      auto b = rec.ns.find(f.baseline);
      if (b == rec.ns.end()) continue;
      row.value = m->second / b->second;
      row.unit = bench::Unit::Ratio;
      row.baseline = pretty(b->second);
    }
    printRow(row);
  }
  for (const bench::Figure& f : bench::reportedFigures()) printRow(f);
  for (const bench::Figure& f : externalFigures()) printRow(f);
  return 0;
}
