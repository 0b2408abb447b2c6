// The run records' costs: how big the author ghosts are per minute of
// driving, how close a ghost stays to the run it recorded, how big a replay
// is, how long a replay of level 100 takes to open, and what one and two
// ghosts add to a frame of level 100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Figures.h"
#include "content/records/AuthorData.h"
#include "platform/core/Log.h"
#include "platform/record/RecordService.h"
#include "platform/record/RunRecording.h"
#include "records/AuthorTable.h"
#include "records/GhostCar.h"
#include "records/RunRecords.h"
#include "app/rig/HeadlessGame.h"
#include "app/rig/LevelRunDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

// Both numbers always go to snprintf, and a format that uses just one ignores the other, so counts
// are passed as doubles and printed with %.0f. Text past 95 characters is cut, not overrun.
std::string fmt(const char* f, double a, double b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

// Walks 202 slots: levels 0 to 99 of modes 2 and 3, and level 0 alone of modes 4 and 1. The
// figures are handed over after the loop, from the totals of its last pass.
void BM_AuthorGhostSizes(benchmark::State& state) {
  content::registerAuthorRecords();
  const auto& table = records::AuthorTable::instance();
  double sum = 0, worst = 0, bytes = 0;
  int n = 0;
  for (auto _ : state) {
    sum = worst = bytes = 0;
    n = 0;
    for (int mode : {2, 3, 4, 1})
      for (int level = 0; level < (mode == 2 || mode == 3 ? 100 : 1); ++level) {
        const auto* g = table.ghost(mode, level);
        sky::RunRecording run;
        // The null test comes first because decode needs the bytes. A non-empty result from decode
        // counts as a failure, and such a slot is left out of every total, n included.
        if (!g || !run.decode(*g, sky::RunRecording::Kind::Ghost).empty()) continue;
        // Scales the size to a full minute: 4500 bytes for a 45 second run is 4500 / 0.75 = 6000
        // B/min, just at the limit.
        const double perMinute = g->size() / (run.seconds() / 60);
        sum += perMinute;
        worst = std::max(worst, perMinute);
        bytes += static_cast<double>(g->size());
        ++n;
      }
  }
  // The mean of the ghosts' own rates, so a short run weighs as much as a long one. With no ghosts
  // it is 0, not a division by zero.
  const double mean = n ? sum / n : 0;
  state.counters["ghosts"] = n;
  state.counters["mean_bytes_per_min"] = mean;
  state.counters["max_bytes_per_min"] = worst;
  // The false marks a figure where lower is better, so 6000 is an upper bound. The empty last
  // field is the baseline, which the table prints as a dash.
  bench::reportFigure({"author ghost bytes per minute, mean", mean, 6000, bench::Unit::Count, false,
                       fmt("%.0f B/min over %.0f ghosts", mean, n), ""});
  bench::reportFigure({"author ghost bytes per minute, max", worst, 6000, bench::Unit::Count, false,
                       fmt("%.0f B/min", worst), ""});
  // Counts the base64 text itself, whether or not it decodes, while bytes holds decoded ghosts
  // only. Base64 spends 4 characters on 3 bytes, so the 2 MB limit leaves room for about 1.5 MB of
  // raw data.
  double shipped = 0;
  for (int mode : {2, 3, 4, 1})
    for (int level = 0; level < (mode == 2 || mode == 3 ? 100 : 1); ++level)
      shipped += static_cast<double>(content::authorGhostBase64(mode, level).size());
  bench::reportFigure({"author ghosts in the download (base64)", shipped / 1048576.0, 2, bench::Unit::Megabytes, false,
                       fmt("%.0f kB (%.0f kB raw)", shipped / 1024, bytes / 1024), ""});
}
BENCHMARK(BM_AuthorGhostSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

// A recorded drive of classic level 100: its ghost's error against every
// sampled step, the replay's size per minute, and the time to open it.
void BM_LevelHundredRecording(benchmark::State& state) {
  // The old sink is kept and put back after the loop, which the early break also reaches.
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  for (auto _ : state) {
    rig::HeadlessGame game({}, 7);
    game.run(rig::classicLevelCommands(100));
    // Turned on before the drive starts, because errorAgainst below compares the track with these
    // samples.
    sky::RecordService::of(game.engine()).recorder().setKeepCarSamples(true);
    if (!rig::startDriving(game, 30)) {
      // SkipWithError only marks the run as failed; the break is what leaves the loop.
      state.SkipWithError("no level run with a car");
      break;
    }
    for (int i = 0; i < 60 * 60; ++i) game.tick();  // a minute of driving
    const sky::RunRecorder& rec = sky::RecordService::of(game.engine()).recorder();
    const sky::PoseTrack track = rec.carTrack();
    const sky::PoseTrack::Error err = track.errorAgainst(rec.carSamples());
    sky::RunRecording run;
    run.mode = 2;
    // Levels count from 0 in a recording, so level 100 is 99.
    run.level = 99;
    run.carTrack = track;
    for (auto& m : rec.moverTracks()) run.movers.push_back({std::move(m.path), std::move(m.track)});
    const double minutes = run.seconds() / 60;
    const auto replay = run.encode(sky::RunRecording::Kind::Replay);
    // A copy, so that clearing the movers leaves them in run for the counts below. The ghost's
    // bytes then cover the car alone, over the same minutes as the replay.
    sky::RunRecording ghost = run;
    ghost.movers.clear();
    const auto ghostBytes = ghost.encode(sky::RunRecording::Kind::Ghost);
    // Metres to centimetres: an error of 0.034 shows as 3.4 against the limit of 5.
    state.counters["ghost_cm"] = err.position * 100;
    state.counters["ghost_deg"] = err.rotationDeg;
    state.counters["replay_bytes_per_min"] = replay.size() / minutes;
    state.counters["movers"] = static_cast<double>(run.movers.size());
    bench::reportFigure({"ghost position error, level 100 (max over steps)", err.position * 100, 5, bench::Unit::Count,
                         false, fmt("%.2f cm", err.position * 100), ""});
    bench::reportFigure({"ghost rotation error, level 100 (max over steps)", err.rotationDeg, 1, bench::Unit::Count,
                         false, fmt("%.2f deg", err.rotationDeg), ""});
    bench::reportFigure({"ghost bytes per minute, level 100", ghostBytes.size() / minutes, 6000, bench::Unit::Count,
                         false, fmt("%.0f B/min", ghostBytes.size() / minutes), ""});
    // No goal of the game's own: a bound that keeps a long run's replay a
    // few megabytes.
    bench::reportFigure({"replay bytes per minute, level 100", replay.size() / minutes, 600000, bench::Unit::Count,
                         false,
                         fmt("%.0f B/min with %.0f movers", replay.size() / minutes,
                             static_cast<double>(run.movers.size())),
                         ""});
    // Opening it: the file read and decoded, the level built, the replay on.
    const std::string file = game.dataDir() + "/level100.replay";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the replay command reads the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(replay.data()), static_cast<std::streamsize>(replay.size()));
    // Leaves the driven level before the clock starts, so that opening the replay has to build the
    // level again.
    game.run("load MainMenu; frames 2");
    const auto t0 = Clock::now();
    const std::string out = game.run("replay load " + file + "; replay watch");
    // The clock stops before the output is searched, so the check is not part of the time.
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (out.find("playing true") == std::string::npos) state.SkipWithError("the replay did not open");
    bench::reportFigure({"open a replay of level 100", ms, 500, bench::Unit::Milliseconds, false, "", ""});
  }
  sky::setLogSink(previous);
}
BENCHMARK(BM_LevelHundredRecording)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames of level 100 with no ghost, one and two, in turns of 120 frames
// so that each count drives the same stretches of the track.
void BM_GhostFrameCost(benchmark::State& state) {
  sky::LogSink previous = sky::setLogSink([](sky::LogLevel, std::string_view) {});
  double median[3] = {0, 0, 0};
  for (auto _ : state) {
    rig::HeadlessGame game({}, 7);
    game.run(rig::classicLevelCommands(100));
    if (!rig::startDriving(game, 30) || !RunRecords::instance) {
      state.SkipWithError("no level run with a car");
      break;
    }
    // Both ghosts are made once, ahead of the timing, and then only switched on and off. Turns
    // without a ghost still have the two inactive objects in the scene.
    GhostCar* ghosts[2] = {RunRecords::instance->spawnGhost(2), RunRecords::instance->spawnGhost(2)};
    if (!ghosts[0] || !ghosts[1]) {
      state.SkipWithError("no author ghost of level 100");
      break;
    }
    std::vector<double> frames[3];
    for (int turn = 0; turn < 15; ++turn) {
      // Cycles through 0, 1 and 2, five turns each, giving 600 frames per count. In turn 4, shown
      // is 1: the first ghost is active and the second is not.
      const int shown = turn % 3;
      for (int i = 0; i < 2; ++i) ghosts[i]->object().setActive(i < shown);
      for (int i = 0; i < 120; ++i) {
        // Only the tick is timed; switching the ghosts and storing the sample fall outside.
        const auto t0 = Clock::now();
        game.tick();
        frames[shown].push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
      }
    }
    for (int k = 0; k < 3; ++k) {
      std::sort(frames[k].begin(), frames[k].end());
      // The median keeps a few slow frames from swaying the result. Of 600 sorted frames it takes
      // index 300, the upper of the two middle ones.
      median[k] = frames[k][frames[k].size() / 2];
    }
  }
  // A ratio of medians: 420 us with a ghost against 400 us without is 1.05, the most the limit
  // allows. After an early break the medians are still 0, and the test avoids dividing by them.
  const double one = median[0] > 0 ? median[1] / median[0] : 0;
  const double two = median[0] > 0 ? median[2] / median[0] : 0;
  state.counters["one_ghost_ratio"] = one;
  state.counters["two_ghosts_ratio"] = two;
  bench::reportFigure({"frame with one ghost / without, level 100", one, 1.05, bench::Unit::Ratio, false,
                       fmt("%.1f us vs %.1f us", median[1] / 1e3, median[0] / 1e3), ""});
  bench::reportFigure({"frame with two ghosts / without, level 100", two, 1.05, bench::Unit::Ratio, false,
                       fmt("%.1f us vs %.1f us", median[2] / 1e3, median[0] / 1e3), ""});
  sky::setLogSink(previous);
}
// One iteration is enough, as the samples are the frames inside it; its own time, set-up included,
// is not the figure.
BENCHMARK(BM_GhostFrameCost)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
