// Runs the benchmarks, then prints the figures the studio tracks as one
// short table: each figure with its goal, ratios measured side by side in
// this run. Add a row to kTimed when a benchmark's time is a goal; a
// benchmark that works its figure out itself declares its goal beside it
// (bench::declareGoal) and hands the figure over with bench::report.
//
// Figures measured outside this process (start-up, peak memory of the real
// executable) come in through the file named by SKY_BENCH_EXTRA, one per
// line: what<TAB>value<TAB>unit<TAB>goal<TAB>lower|higher[<TAB>note], unit
// one of ms, MB, x, /s, ns, n (a count); a value of "-" is a figure that
// could not be measured, the note says why (its goal may be "-" when the
// row stands for figures never measured at all). scripts/bench measures them and
// passes the file.
//
// Every goal gets a row: ok, MISSED, or NOT MEASURED (its benchmark failed
// or handed over nothing, or its line in SKY_BENCH_EXTRA says "-" or does
// not parse). A goal whose benchmark a --benchmark_filter left out is listed
// as not run and does not count. Exit status: 0 when every counted goal is
// met, 1 when one is MISSED or NOT MEASURED (the rows are named at the end).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"

namespace {

// Goals on a benchmark's own time: its real time per iteration in ns, or
// its ratio to a baseline benchmark's.
struct Timed {
  const char* what;
  const char* benchmark;  // measured
  const char* baseline;   // null: an absolute figure in ns
  double goal;            // ratio, or ns when there is no baseline
};

const Timed kTimed[] = {
    {"cached preference read (ns)", "BM_PrefCachedRead", nullptr, 50},
};

const bool kTimedDeclared = [] {
  for (const Timed& t : kTimed)
    bench::declareGoal({t.what, t.benchmark, t.goal, t.baseline ? bench::Unit::Ratio : bench::Unit::Nanoseconds, false});
  return true;
}();

// Keeps the real time per iteration (ns) of every run, and which
// benchmarks ran and which failed, as well as printing.
class Recorder : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;      // by benchmark function
  std::map<std::string, std::string> failed;  // function -> its error
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const std::string& function = r.run_name.function_name;
      if (r.error_occurred) failed[function] = r.error_message.empty() ? "it failed" : r.error_message;
      else if (r.run_type == Run::RT_Iteration) ns[function] = r.GetAdjustedRealTime() * toNs(r.time_unit);
      ran.insert(function);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  bool didRun(const std::string& function) const { return ran.count(function) != 0; }

 private:
  std::set<std::string> ran;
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
    // A download of a few MB against a goal of 2.5 MB needs its decimals.
    case bench::Unit::Megabytes: std::snprintf(buf, sizeof buf, v < 10 ? "%.2f MB" : "%.0f MB", v); break;
    case bench::Unit::Kilobytes: std::snprintf(buf, sizeof buf, "%.1f kB", v); break;
    case bench::Unit::FramesPerSecond: std::snprintf(buf, sizeof buf, "%.1f fps", v); break;
    // Counts are whole; a figure in this unit that is not (3.46 cm, half a
    // minute) keeps a decimal rather than read as 3 or 0.
    case bench::Unit::Count:
      std::snprintf(buf, sizeof buf, std::abs(v - std::round(v)) > 1e-9 && std::abs(v) < 100 ? "%.1f" : "%.0f", v);
      break;
  }
  return buf;
}

// A row of the table: a figure, or a goal without one and why.
struct Row {
  bench::Figure figure;
  bool measured = true;
  bool counted = true;  // false: left out by a filter
  std::string note;
  bool hasGoal = true;  // false: a figure line too broken to say its goal
};

const std::map<std::string, bench::Unit>& units() {
  static const std::map<std::string, bench::Unit> all = {
      {"ms", bench::Unit::Milliseconds}, {"MB", bench::Unit::Megabytes}, {"x", bench::Unit::Ratio},
      {"/s", bench::Unit::PerSecond},    {"ns", bench::Unit::Nanoseconds}, {"n", bench::Unit::Count},
      {"kB", bench::Unit::Kilobytes},    {"fps", bench::Unit::FramesPerSecond}};
  return all;
}

bool number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == 0;
}

// Lines of SKY_BENCH_EXTRA. A line that does not parse is a figure that was
// not measured, not one to leave out.
std::vector<Row> externalRows() {
  std::vector<Row> out;
  const char* path = std::getenv("SKY_BENCH_EXTRA");
  if (!path || !*path) return out;
  std::ifstream in(path);
  if (!in) {
    Row r;
    r.figure.what = std::string("figures of ") + path;
    r.measured = false;
    r.note = "the file cannot be read";
    out.push_back(r);
    return out;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, '\t');) cols.push_back(c);
    Row r;
    bench::Figure& f = r.figure;
    f.what = cols.empty() ? line : cols[0];
    // A goal of "-": a row that stands for figures whose goals are not known
    // because they were not measured at all, or, with a value, a figure shown
    // for what it tells (one that has no goal to meet on this machine).
    const bool noGoal = cols.size() > 3 && cols[3] == "-";
    const bool shaped = (cols.size() == 5 || cols.size() == 6) && units().count(cols[2]) &&
                        (cols[4] == "lower" || cols[4] == "higher") && (noGoal || number(cols[3], f.goal));
    if (shaped) {
      r.hasGoal = !noGoal;
      f.unit = units().at(cols[2]);
      f.higherIsBetter = cols[4] == "higher";
      if (cols.size() == 6) r.note = cols[5];
    }
    if (!shaped) {
      r.measured = false;
      r.hasGoal = false;
      r.note = "a figure line that does not parse: '" + line + "'";
    } else if (!number(cols[1], f.value)) {
      r.measured = false;
      if (r.note.empty()) r.note = cols[1] == "-" ? "not measured" : "the value '" + cols[1] + "' is not a number";
    }
    out.push_back(r);
  }
  return out;
}

// Prints the row; returns its verdict ("ok", "MISSED", "NOT MEASURED" or
// "not run").
std::string printRow(const Row& r) {
  const bench::Figure& f = r.figure;
  const std::string goal = r.hasGoal ? (f.higherIsBetter ? ">= " : "<= ") + valueText(f.goal, f.unit) : "-";
  std::string verdict;
  std::string value = "-";
  if (!r.counted) {
    verdict = "not run";
  } else if (!r.measured) {
    verdict = "NOT MEASURED";
  } else if (!r.hasGoal) {
    value = valueText(f.value, f.unit);
    verdict = "figure";
  } else {
    value = valueText(f.value, f.unit);
    verdict = (f.higherIsBetter ? f.value >= f.goal : f.value <= f.goal) ? "ok" : "MISSED";
  }
  const std::string measured = !r.measured || !r.counted ? "-" : f.measured.empty() ? value : f.measured;
  std::printf("%-44s %18s %16s %10s %12s  %s%s\n", f.what.c_str(), measured.c_str(),
              f.baseline.empty() ? "-" : f.baseline.c_str(), value.c_str(), goal.c_str(), verdict.c_str(),
              r.note.empty() ? "" : ("  (" + r.note + ")").c_str());
  return verdict;
}

bool filtered(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--benchmark_filter", 0) == 0) return true;
  const char* env = std::getenv("BENCHMARK_FILTER");
  return env && *env;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before Initialize takes the benchmark flags out of argv.
  const bool filter = filtered(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();

  for (const Timed& t : kTimed) {
    auto m = rec.ns.find(t.benchmark);
    auto b = t.baseline ? rec.ns.find(t.baseline) : rec.ns.end();
    if (m == rec.ns.end() || (t.baseline && b == rec.ns.end())) continue;
    for (const bench::Goal* g : bench::declaredGoals())
      if (g->what == t.what)
        bench::report(*g, t.baseline ? m->second / b->second : m->second, pretty(m->second),
                      t.baseline ? pretty(b->second) : "");
  }

  std::vector<Row> rows;
  std::set<std::string> goalNames;
  for (const bench::Goal* g : bench::declaredGoals()) {
    goalNames.insert(g->what);
    Row r;
    r.figure = {g->what, 0, g->goal, g->unit, g->higherIsBetter, "", ""};
    const auto& reported = bench::reportedFigures();
    auto f = std::find_if(reported.begin(), reported.end(), [&](const bench::Figure& x) { return x.what == g->what; });
    auto failed = rec.failed.find(g->benchmark);
    if (!rec.didRun(g->benchmark)) {
      r.counted = !filter;
      r.measured = false;
      r.note = filter ? "left out by the filter" : g->benchmark + " did not run";
    } else if (failed != rec.failed.end()) {
      r.measured = false;
      r.note = g->benchmark + ": " + failed->second;
    } else if (f == reported.end()) {
      r.measured = false;
      r.note = g->benchmark + " handed over no figure";
    } else {
      r.figure = *f;
    }
    rows.push_back(r);
  }
  // Figures handed over without a declared goal still show; a benchmark
  // without one that failed is a row of its own, its figures not measured.
  std::set<std::string> declaredBenchmarks;
  for (const bench::Goal* g : bench::declaredGoals()) declaredBenchmarks.insert(g->benchmark);
  for (const bench::Figure& f : bench::reportedFigures())
    if (!goalNames.count(f.what)) rows.push_back({f, true, true, "", true});
  for (const auto& [function, error] : rec.failed)
    if (!declaredBenchmarks.count(function)) {
      Row r;
      r.figure.what = "the figures of " + function;
      r.measured = false;
      r.hasGoal = false;
      r.note = error;
      rows.push_back(r);
    }
  for (const Row& r : externalRows()) rows.push_back(r);

  std::printf("\n%-44s %18s %16s %10s %12s  %s\n", "figure", "measured", "baseline", "value", "goal", "");
  std::map<std::string, std::vector<std::string>> by;
  for (const Row& r : rows) by[printRow(r)].push_back(r.figure.what);
  int status = 0;
  for (const char* bad : {"MISSED", "NOT MEASURED"}) {
    if (by[bad].empty()) continue;
    status = 1;
    std::printf("\nbench: %zu %s:", by[bad].size(), bad);
    for (const std::string& what : by[bad]) std::printf("\n  %s", what.c_str());
    std::printf("\n");
  }
  std::printf("\nbench: %zu of %zu goals met%s\n", by["ok"].size(), rows.size() - by["not run"].size() - by["figure"].size(),
              by["not run"].empty() ? "" : (", " + std::to_string(by["not run"].size()) + " left out by the filter").c_str());
  return status;
}
