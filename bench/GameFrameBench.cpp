// The whole game, headless, on the heaviest content: classic level 100 in
// "GamePlay" with the autopilot driving the player's car and a race opponent
// driving beside it. One frame is everything but drawing: logic, scheduled
// calls, routines, animators, the SDK pump and the physics step.
//
// The physics step is clocked inside the same frames by two engine systems
// that sit either side of the physics world in the engine's system order, so
// "frame / physics" compares clocks read in one run on one world.
//
// A second benchmark plays a whole level run, from the scene load to the
// finish, and reports game seconds per wall second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Figures.h"
#include "Scripts/GameManager.h"
#include "content/Templates.h"
#include "content/levels/Autopilot.h"
#include "content/levels/TrackLevel.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "app/rig/HeadlessGame.h"
#include "app/rig/LevelRunDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

struct PhysicsClock {
  Clock::time_point stepStart;
  double ns = 0;  // physics time since the last reset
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
    clock_.ns += std::chrono::duration<double, std::nano>(Clock::now() - clock_.stepStart).count();
    ++clock_.steps;
  }

 private:
  PhysicsClock& clock_;
};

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

void BM_GamePlayFrameLevel100(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  PhysicsClock clock;
  bool ordered = false;
  {
    rig::HeadlessGame game({}, 7, {}, [&](sky::Engine& e) {
      // The clock's two halves must bracket the physics world.
      if (e.system<sky::PhysicsWorld>()) return;
      e.addSystem<PhysicsClockStart>(clock);
      sky::PhysicsWorld::of(e);
      e.addSystem<PhysicsClockEnd>(clock);
      ordered = true;
    });
    game.run(kClassicLevel100);
    content::Autopilot* ap = startDriving(game, 30);
    sky::Object* car = ap ? &ap->object() : nullptr;
    if (!ordered || !car || !addOpponent(game)) {
      state.SkipWithError(!ordered ? "the physics world existed before the clock" : "no level run with a car");
      sky::setLogSink(previous);
      return;
    }
    for (int i = 0; i < 3 * 60; ++i) game.tick();  // up to speed, opponent woken
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    clock = {};
    const auto steps0 = sky::PhysicsWorld::of(game.engine()).stepCount();
    for (auto _ : state) {
      const auto t0 = Clock::now();
      game.tick();
      frames.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
    }
    double total = 0;
    for (double f : frames) total += f;
    const double median = percentile(frames, 0.5);
    const double p99 = percentile(frames, 0.99);
    const double ratio = clock.ns > 0 ? total / clock.ns : 0;
    const auto steps = sky::PhysicsWorld::of(game.engine()).stepCount() - steps0;
    state.counters["median_us"] = median / 1e3;
    state.counters["p99_us"] = p99 / 1e3;
    state.counters["physics_us_per_frame"] = clock.ns / static_cast<double>(frames.size()) / 1e3;
    state.counters["frame_over_physics"] = ratio;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["objects"] = sky::PhysicsWorld::of(game.engine()).collisionObjectCount();
    state.counters["carKmh"] = car->getComponent<sky::CarController>()->speed;
    bench::reportFigure({"GamePlay frame level 100, median", median, 1e6, bench::Unit::Nanoseconds, false, "", ""});
    bench::reportFigure({"GamePlay frame level 100, p99", p99, 1e6 * 16.7 * 0.5, bench::Unit::Nanoseconds, false, "", ""});
    char physics[32];
    std::snprintf(physics, sizeof physics, "%.1f us/frame", clock.ns / static_cast<double>(frames.size()) / 1e3);
    char whole[32];
    std::snprintf(whole, sizeof whole, "%.1f us/frame", total / static_cast<double>(frames.size()) / 1e3);
    bench::reportFigure({"GamePlay frame vs its physics step", ratio, 1.5, bench::Unit::Ratio, false, whole, physics});
  }
  sky::setLogSink(previous);
}
// 30 s of driving at 60 frames a second.
BENCHMARK(BM_GamePlayFrameLevel100)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// A whole classic level 100 run: scene load, intro, the autopilot's drive to
// the finish line and the complete popup, or three minutes of driving when
// the autopilot does not make it (the counter "finished" tells).
void BM_WholeLevelRun(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  double gameSeconds = 0, wallSeconds = 0;
  int finished = 0, runs = 0;
  for (auto _ : state) {
    rig::HeadlessGame game({}, 7);
    game.run("frames 2");
    const double t0 = game.engine().time().unscaledTime;
    const auto w0 = Clock::now();
    game.run(kClassicLevel100);
    content::Autopilot* ap = startDriving(game, 30);
    // Three minutes of driving at most; the complete panel ends it early.
    for (int i = 0; ap && i < 3 * 60 * 60; ++i) {
      game.tick();
      if (ap->finished && GameManager::instance && GameManager::instance->gamePlayPanels.size() > 4 &&
          GameManager::instance->gamePlayPanels[4] && GameManager::instance->gamePlayPanels[4]->activeSelf())
        break;
    }
    wallSeconds += std::chrono::duration<double>(Clock::now() - w0).count();
    gameSeconds += game.engine().time().unscaledTime - t0;
    finished += ap && ap->finished;
    ++runs;
  }
  const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["game_s_per_wall_s"] = speed;
  state.counters["game_s_per_run"] = gameSeconds / runs;
  state.counters["finished"] = finished;
  char what[64];
  std::snprintf(what, sizeof what, "%.0f s in %.2f s%s", gameSeconds / runs, wallSeconds / runs,
                finished == runs ? "" : " (no finish)");
  bench::reportFigure({"level 100 run headless, game s per wall s", speed, 300, bench::Unit::PerSecond, true, what, ""});
  sky::setLogSink(previous);
}
BENCHMARK(BM_WholeLevelRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
