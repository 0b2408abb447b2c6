// The whole game, headless, on the heaviest content: classic level 100 in
// "GamePlay". One frame is everything but drawing: logic, scheduled calls,
// routines, animators, the SDK pump and the physics step.
//
// The physics step is clocked inside the same frames by two engine systems
// that sit either side of the physics world in the engine's system order, and
// Bullet's own step inside it by the world's step probe, so "frame / physics"
// and "frame / bare Bullet" compare clocks read in one run on one world.
// Three drives:
//   - a player's: the run's car with the up key held on the start straight,
//     put back at the start every few seconds, no computer driver anywhere;
//     its steady frames are also counted for heap allocations (ours through
//     operator new, Bullet's through its allocator hook);
//   - the autopilot's, kept on as `--autopilot` play and the level matrix
//     keep it, with a race opponent driving beside it; counted as well;
//   - the autopilot's on levels 1, 25, 50, 75 and 100, printed as a line per
//     level against its pieces and obstacles, so growth with content shows.
//
// A second benchmark plays a whole level run, from the scene load to the
// finish, and reports game seconds per CPU second.
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Figures.h"
#include "Scripts/GameManager.h"
#include "app/rig/HeadlessGame.h"
#include "app/rig/LevelRunDriver.h"
#include "content/Templates.h"
#include "content/levels/Autopilot.h"
#include "content/levels/TrackLevel.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "reliability/CountingAllocator.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double, std::nano>(Clock::now() - t0).count(); }

struct PhysicsClock {
  Clock::time_point stepStart, bulletStart;
  double ns = 0;        // physics time since the last reset
  double bulletNs = 0;  // Bullet's own step within it
  int steps = 0;
};

class PhysicsClockStart : public sky::EngineSystem {
 public:
  explicit PhysicsClockStart(PhysicsClock& c) : clock_(c) {}
  void fixedStep(float) override { clock_.stepStart = Clock::now(); }

 private:
  PhysicsClock& clock_;
};

class PhysicsClockEnd : public sky::EngineSystem {
 public:
  explicit PhysicsClockEnd(PhysicsClock& c) : clock_(c) {}
  void fixedStep(float) override {
    clock_.ns += since(clock_.stepStart);
    ++clock_.steps;
  }

 private:
  PhysicsClock& clock_;
};

class BulletClock : public sky::PhysicsWorld::StepProbe {
 public:
  explicit BulletClock(PhysicsClock& c) : clock_(c) {}
  void bulletStepping() override { clock_.bulletStart = Clock::now(); }
  void bulletStepped() override { clock_.bulletNs += since(clock_.bulletStart); }

 private:
  PhysicsClock& clock_;
};

// A headless game whose physics world is bracketed by the clocks.
struct ClockedGame {
  PhysicsClock clock;
  BulletClock probe{clock};
  bool ordered = false;
  rig::HeadlessGame game{{}, 7, {}, [this](sky::Engine& e) {
                           // The clock's two halves must bracket the physics world.
                           if (e.system<sky::PhysicsWorld>()) return;
                           e.addSystem<PhysicsClockStart>(clock);
                           sky::PhysicsWorld::of(e).setStepProbe(&probe);
                           e.addSystem<PhysicsClockEnd>(clock);
                           ordered = true;
                         }};
  ~ClockedGame() {
    if (auto* w = game.engine().system<sky::PhysicsWorld>()) w->setStepProbe(nullptr);
  }
};

// What a run of measured frames cost, each clock summed over those frames.
struct FrameCosts {
  std::vector<double> frames;  // ns each
  double physicsNs = 0, bulletNs = 0;
  double total() const {
    double t = 0;
    for (double f : frames) t += f;
    return t;
  }
  double perFrameUs(double ns) const { return frames.empty() ? 0 : ns / static_cast<double>(frames.size()) / 1e3; }
};

[[gnu::noinline]] void measuredTick(ClockedGame& g, FrameCosts& costs) {
  const double p0 = g.clock.ns, b0 = g.clock.bulletNs;
  const auto t0 = Clock::now();
  g.game.tick();
  costs.frames.push_back(since(t0));
  costs.physicsNs += g.clock.ns - p0;
  costs.bulletNs += g.clock.bulletNs - b0;
}

std::string usPerFrame(double us) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f us/frame", us);
  return buf;
}

// The two ratio figures of a drive, with the absolute costs beside them.
void reportRatios(const std::string& what, const FrameCosts& c, double physicsGoal, double bulletGoal) {
  const double total = c.total();
  const std::string frame = usPerFrame(c.perFrameUs(total));
  bench::reportFigure({what + " vs its physics step", c.physicsNs > 0 ? total / c.physicsNs : 0, physicsGoal,
                       bench::Unit::Ratio, false, frame, usPerFrame(c.perFrameUs(c.physicsNs))});
  bench::reportFigure({what + " vs bare Bullet", c.bulletNs > 0 ? total / c.bulletNs : 0, bulletGoal,
                       bench::Unit::Ratio, false, frame, usPerFrame(c.perFrameUs(c.bulletNs))});
}

const std::string kClassicLevel100 = rig::classicLevelCommands(100);

using rig::startDriving;

// The opponent beside the player at the start point, driving the level's
// path with the vehicle kit's computer driver.
bool addOpponent(rig::HeadlessGame& g) {
  sky::Engine& e = g.engine();
  auto* level = e.findComponent<content::TrackLevel>();
  if (!level || !level->startPoint) return false;
  const sky::Transform& start = level->startPoint->transform();
  sky::Object* rival = e.instantiate(content::opponentCarPath(3), start.position() + start.right() * 4.0f + sky::Vec3(0, 0.6f, 0),
                                     start.rotation());
  if (!rival) return false;
  auto* ai = rival->getComponent<sky::AIDriver>();
  if (!ai) e.build([&] { ai = rival->addComponent<sky::AIDriver>(); });
  if (ai->waypoints.empty() && !ai->path) ai->path = level->waypoints;
  ai->setEnabled(true);
  return true;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// Bullet's allocations while counting is on (the hook stays for the whole
// process; it forwards to malloc and free like Bullet's default).
struct BulletAllocations {
  bool counting = false;
  std::size_t allocations = 0, bytes = 0;
};
BulletAllocations bulletAllocations;

void* countedBulletAlloc(std::size_t size) {
  if (bulletAllocations.counting) {
    ++bulletAllocations.allocations;
    bulletAllocations.bytes += size;
  }
  return std::malloc(size);
}
void countedBulletFree(void* p) { std::free(p); }

// Heap allocations over `frames` frames: ours through operator new, Bullet's
// through its hook; two figures, "<what>, heap allocations of our code"
// (goal none) and "<what>, heap bytes in all" (goal 256 a frame).
void reportAllocations(const std::string& what, ClockedGame& g, int frames) {
  std::size_t ours = 0, oursBytes = 0;
  bulletAllocations = {};
  for (int i = 0; i < frames; ++i) {
    reliability::CountingScope scope;
    bulletAllocations.counting = true;
    g.game.tick();
    bulletAllocations.counting = false;
    ours += scope.counts().allocations;
    oursBytes += scope.counts().bytes;
  }
  const double n = frames;
  const double perFrame = static_cast<double>(ours) / n;
  const double allBytes = static_cast<double>(oursBytes + bulletAllocations.bytes) / n;
  char oursText[48], allText[48];
  std::snprintf(oursText, sizeof oursText, "%.2f / %.0f B a frame", perFrame, static_cast<double>(oursBytes) / n);
  std::snprintf(allText, sizeof allText, "%.2f / %.0f B a frame",
                static_cast<double>(ours + bulletAllocations.allocations) / n, allBytes);
  bench::reportFigure({what + ", heap allocations of our code", perFrame, 0, bench::Unit::Count, false, oursText, ""});
  bench::reportFigure({what + ", heap bytes in all", allBytes, 256, bench::Unit::Count, false, allText, ""});
}

void BM_DrivenFrameLevel100(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  btAlignedAllocSetCustom(countedBulletAlloc, countedBulletFree);
  {
    ClockedGame g;
    g.game.run(kClassicLevel100);
    content::Autopilot* ap = startDriving(g.game, 30);
    auto* level = g.game.engine().findComponent<content::TrackLevel>();
    if (!g.ordered || !ap || !level || !level->startPoint) {
      state.SkipWithError(!g.ordered ? "the physics world existed before the clock" : "no level run with a car");
      sky::setLogSink(previous);
      return;
    }
    // The player drives: no computer driver, the up key held.
    ap->setEnabled(false);
    sky::Object* car = &ap->object();
    auto* controller = car->getComponent<sky::CarController>();
    g.game.run("input key Up down");
    const sky::Vec3 startAt = level->startPoint->transform().position() + sky::Vec3(0, 0.6f, 0);
    const sky::Quat startRot = level->startPoint->transform().rotation();
    // Four seconds from the start point, the first one to get going.
    constexpr int kWarm = 60, kBlock = 240;
    auto restart = [&] {
      controller->placeAt(startAt, startRot);
      for (int i = 0; i < kWarm; ++i) g.game.tick();
    };
    restart();
    FrameCosts costs;
    costs.frames.reserve(static_cast<std::size_t>(state.max_iterations));
    int inBlock = 0;
    for (auto _ : state) {
      if (inBlock++ == kBlock) {
        state.PauseTiming();
        restart();
        inBlock = 1;
        state.ResumeTiming();
      }
      measuredTick(g, costs);
    }
    reportRatios("driven frame level 100", costs, 1.25, 1.35);
    state.counters["frame_us"] = costs.perFrameUs(costs.total());
    state.counters["physics_us"] = costs.perFrameUs(costs.physicsNs);
    state.counters["bullet_us"] = costs.perFrameUs(costs.bulletNs);
    state.counters["carKmh"] = controller->speed;

    // Steady driving frames, counted.
    restart();
    reportAllocations("steady driving frame", g, 180);
  }
  btAlignedAllocSetCustom(nullptr, nullptr);
  sky::setLogSink(previous);
}
// 30 s of driving at 60 frames a second.
BENCHMARK(BM_DrivenFrameLevel100)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// A frame in 1 ms at the median, the p99 in half a 60 Hz frame.
const bench::Goal& kFrameMedian = bench::declareGoal(
    {"GamePlay frame level 100, median", "BM_GamePlayFrameLevel100", 1e6, bench::Unit::Nanoseconds, false});
const bench::Goal& kFrameP99 = bench::declareGoal(
    {"GamePlay frame level 100, p99", "BM_GamePlayFrameLevel100", 1e6 * 16.7 * 0.5, bench::Unit::Nanoseconds, false});

void BM_GamePlayFrameLevel100(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  {
    // As `--autopilot` play, the level matrix and the explorer drive: the
    // autopilot kept on, taking the run's car when it comes.
    ClockedGame g;
    btAlignedAllocSetCustom(countedBulletAlloc, countedBulletFree);
    g.game.run("load MainMenu; frames 2; " + kClassicLevel100 + "; autopilot on; wait 25");
    auto* ap = g.game.engine().findComponent<content::Autopilot>();
    sky::Object* car = ap ? &ap->object() : nullptr;
    if (!g.ordered || !car || !addOpponent(g.game)) {
      btAlignedAllocSetCustom(nullptr, nullptr);
      state.SkipWithError(!g.ordered ? "the physics world existed before the clock" : "no level run with a car");
      sky::setLogSink(previous);
      return;
    }
    for (int i = 0; i < 3 * 60; ++i) g.game.tick();  // up to speed, opponent woken
    FrameCosts costs;
    costs.frames.reserve(static_cast<std::size_t>(state.max_iterations));
    const auto steps0 = sky::PhysicsWorld::of(g.game.engine()).stepCount();
    for (auto _ : state) measuredTick(g, costs);
    const double median = percentile(costs.frames, 0.5);
    const double p99 = percentile(costs.frames, 0.99);
    const auto steps = sky::PhysicsWorld::of(g.game.engine()).stepCount() - steps0;
    state.counters["median_us"] = median / 1e3;
    state.counters["p99_us"] = p99 / 1e3;
    state.counters["physics_us_per_frame"] = costs.perFrameUs(costs.physicsNs);
    state.counters["bullet_us_per_frame"] = costs.perFrameUs(costs.bulletNs);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["objects"] = sky::PhysicsWorld::of(g.game.engine()).collisionObjectCount();
    state.counters["carKmh"] = car->getComponent<sky::CarController>()->speed;
    bench::report(kFrameMedian, median);
    bench::report(kFrameP99, p99);
    reportRatios("autopilot frame level 100", costs, 1.4, 1.6);
    reportAllocations("steady autopilot frame", g, 180);
  }
  btAlignedAllocSetCustom(nullptr, nullptr);
  sky::setLogSink(previous);
}
// 30 s of driving at 60 frames a second.
BENCHMARK(BM_GamePlayFrameLevel100)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// The frame against the content: the autopilot on levels 1 to 100, a line
// per level, and the straight line through them by obstacle count.
void BM_FrameByLevel(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  struct Row {
    int level, pieces, obstacles;
    double us;
  };
  std::vector<Row> rows;
  for (auto _ : state) {
    rows.clear();
    for (int n : {1, 25, 50, 75, 100}) {
      ClockedGame g;
      // As the level matrix starts a cell: the autopilot takes the run's car
      // when it comes and presses the objective bar's play.
      g.game.run("load MainMenu; frames 2; " + rig::classicLevelCommands(n) + "; autopilot on; wait 20");
      auto* ap = g.game.engine().findComponent<content::Autopilot>();
      auto* level = g.game.engine().findComponent<content::TrackLevel>();
      if (!ap || !level) {
        std::fprintf(stderr, "frame by level: level %d never got going\n", n);
        continue;
      }
      FrameCosts costs;
      for (int i = 0; i < 10 * 60; ++i) measuredTick(g, costs);
      rows.push_back({n, level->pieces, level->obstacles, costs.perFrameUs(costs.total())});
    }
  }
  // Least squares: us = a + b * obstacles.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const Row& r : rows) {
    sx += r.obstacles;
    sy += r.us;
    sxx += static_cast<double>(r.obstacles) * r.obstacles;
    sxy += r.obstacles * r.us;
  }
  const double n = static_cast<double>(rows.size());
  const double den = n * sxx - sx * sx;
  const double b = den != 0 ? (n * sxy - sx * sy) / den : 0, a = n > 0 ? (sy - b * sx) / n : 0;
  std::printf("\nframe by level (autopilot driving):\n");
  for (const Row& r : rows)
    std::printf("  level %3d  %4d pieces  %4d obstacles  %7.1f us/frame\n", r.level, r.pieces, r.obstacles, r.us);
  std::printf("  fit: %.1f us + %.2f us per obstacle\n\n", a, b);
  state.counters["us_base"] = a;
  state.counters["us_per_obstacle"] = b;
  sky::setLogSink(previous);
}
BENCHMARK(BM_FrameByLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole classic level 100 run: scene load, intro, the autopilot's drive to
// the finish line and the complete popup, or three minutes of driving when
// the autopilot does not make it (the counter "finished" tells). Clocked in
// CPU time, so other work on the machine does not lower it.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const bench::Goal& kLevelRunSpeed = bench::declareGoal(
    {"level 100 run headless, game s per CPU s", "BM_WholeLevelRun", 500, bench::Unit::PerSecond, true});
void BM_WholeLevelRun(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  double gameSeconds = 0, cpu = 0;
  int finished = 0, runs = 0;
  for (auto _ : state) {
    rig::HeadlessGame game({}, 7);
    game.run("frames 2");
    const double t0 = game.engine().time().unscaledTime;
    const double c0 = cpuSeconds();
    game.run(kClassicLevel100);
    content::Autopilot* ap = startDriving(game, 30);
    // Three minutes of driving at most; the complete panel ends it early.
    for (int i = 0; ap && i < 3 * 60 * 60; ++i) {
      game.tick();
      if (ap->finished && GameManager::instance && GameManager::instance->gamePlayPanels.size() > 4 &&
          GameManager::instance->gamePlayPanels[4] && GameManager::instance->gamePlayPanels[4]->activeSelf())
        break;
    }
    cpu += cpuSeconds() - c0;
    gameSeconds += game.engine().time().unscaledTime - t0;
    finished += ap && ap->finished;
    ++runs;
  }
  const double speed = cpu > 0 ? gameSeconds / cpu : 0;
  state.counters["game_s_per_cpu_s"] = speed;
  state.counters["game_s_per_run"] = gameSeconds / runs;
  state.counters["finished"] = finished;
  char what[64];
  std::snprintf(what, sizeof what, "%.0f s in %.2f CPU s%s", gameSeconds / runs, cpu / runs,
                finished == runs ? "" : " (no finish)");
  bench::report(kLevelRunSpeed, speed, what);
  sky::setLogSink(previous);
}
BENCHMARK(BM_WholeLevelRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
