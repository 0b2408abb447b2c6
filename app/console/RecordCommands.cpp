// Console commands of the run records: best times and medals, the ghost
// choice, and replays to and from files.
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/record/RecordService.h"
#include "records/AuthorTable.h"
#include "records/GhostCar.h"
#include "records/Medals.h"
#include "records/RunRecords.h"

namespace console {

using namespace sky;

namespace {

std::string cmdTimes(Context& ctx, const Args& a) {
  if (a.size() == 2 && a[1] == "run") {
    RunRecords* rr = RunRecords::instance.get();
    if (!rr) return "times run: no level run (load GamePlay first)";
    ctx.out << "clock " << records::formatTime(rr->clockSteps * 20) << '\n'
            << "finished " << (rr->finished ? "true" : "false") << '\n'
            << "ms " << rr->runMs << '\n'
            << "respawns " << rr->respawns << '\n'
            << "laps " << rr->laps << '\n'
            << "medal " << records::medalName(records::medalOfRank(rr->medal)) << '\n'
            << "new best " << (rr->newBest ? "true" : "false") << '\n';
    return {};
  }
  std::vector<int> modes = {2, 3, 4, 1};
  if (a.size() == 2) {
    const int m = records::modeCodeOf(a[1]);
    if (m == 0) return "times: '" + a[1] + "' is not a mode (classic, timer, race, park, or run)";
    modes = {m};
  } else if (a.size() > 2) {
    return "usage: times [classic|timer|race|park|run]";
  }
  RecordStore& store = RecordService::of(ctx.engine).store();
  const auto& table = records::AuthorTable::instance();
  for (int m : modes)
    for (int level = 0; level < records::levelCountOf(m); ++level) {
      const auto best = store.best(m, level);
      const auto author = table.find(m, level);
      ctx.out << records::modeWord(m) << ' ' << level + 1 << " best "
              << (best ? RunRecords::timeWithMarks(best->ms, best->respawns) : "-") << " medal "
              << records::medalName(records::medalOfRank(best ? best->medal : 0)) << " author "
              << (author ? records::formatTime(author->ms) : "-") << " ghost "
              << (store.ghost(m, level).empty() ? "no" : "yes") << '\n';
    }
  return {};
}

std::string cmdGhost(Context& ctx, const Args& a) {
  static const char* const kChoices[] = {"off", "best", "author"};
  if (a.size() == 1) {
    const int c = ctx.prefs.getInt(RunRecords::kGhostKey);
    ctx.out << "ghost " << (c >= 0 && c <= 2 ? kChoices[c] : "off") << '\n';
    if (RunRecords* rr = RunRecords::instance.get()) {
      for (auto& g : rr->ghosts)
        if (g)
          ctx.out << "racing " << g->label << " finish " << g->run.finishMs << " steps " << g->run.carTrack.steps()
                  << '\n';
      if (!rr->ghostMessage.empty()) ctx.out << "note " << rr->ghostMessage << '\n';
    }
    return {};
  }
  if (a.size() == 3 && a[1] == "save") {
    RunRecords* rr = RunRecords::instance.get();
    if (!RunRecords::hasLastRun || !rr || rr->laps == 0) return "ghost save: no finished run in this level run";
    RunRecording g = RunRecords::lastRun;
    g.movers.clear();
    const auto bytes = g.encode(RunRecording::Kind::Ghost);
    std::ofstream f(a[2], std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) return "ghost save: could not write " + a[2];
    ctx.out << "saved " << bytes.size() << " bytes\n";
    return {};
  }
  if (a.size() != 2) return "usage: ghost [on|off|best|author] | ghost save FILE";
  int choice = -1;
  if (a[1] == "off") choice = 0;
  else if (a[1] == "on" || a[1] == "best") choice = 1;
  else if (a[1] == "author") choice = 2;
  else return "ghost: '" + a[1] + "' is not on, off, best or author";
  ctx.prefs.setInt(RunRecords::kGhostKey, choice);
  ctx.out << "ghost " << kChoices[choice] << '\n';
  return {};
}

std::string cmdReplay(Context& ctx, const Args& a) {
  if (a.size() == 3 && a[1] == "save") {
    if (!RunRecords::hasLastRun) return "replay save: no run has been played yet";
    const auto bytes = RunRecords::lastRun.encode(RunRecording::Kind::Replay);
    std::ofstream f(a[2], std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) return "replay save: could not write " + a[2];
    ctx.out << "saved " << bytes.size() << " bytes, " << RunRecords::lastRun.seconds() << " s\n";
    return {};
  }
  if (a.size() == 3 && a[1] == "load") {
    std::ifstream f(a[2], std::ios::binary);
    if (!f) return "replay load: cannot open " + a[2];
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    RunRecording r;
    if (const std::string why = r.decode(bytes, RunRecording::Kind::Replay); !why.empty())
      return "replay load: " + a[2] + ": " + why;
    RunRecords::lastRun = std::move(r);
    RunRecords::hasLastRun = true;
    const RunRecording& l = RunRecords::lastRun;
    ctx.out << "loaded " << records::modeWord(l.mode) << ' ' << l.level + 1 << " car " << l.car + 1 << " time "
            << records::formatTime(l.finishMs) << ' ' << l.seconds() << " s, " << l.movers.size() << " movers\n";
    return {};
  }
  if (a.size() == 2 && a[1] == "info") {
    if (!RunRecords::hasLastRun) return "replay info: no run has been played yet";
    const RunRecording& l = RunRecords::lastRun;
    ctx.out << "mode " << records::modeWord(l.mode) << "\nlevel " << l.level + 1 << "\ncar " << l.car + 1
            << "\nfinish " << l.finishMs << "\nrespawns " << l.respawns << "\nsteps " << l.carTrack.steps()
            << "\nkeys " << l.carTrack.keyCount() << "\nmovers " << l.movers.size() << "\nbytes "
            << l.encode(RunRecording::Kind::Replay).size() << "\nghost bytes "
            << [&] {
                 RunRecording g = l;
                 g.movers.clear();
                 return g.encode(RunRecording::Kind::Ghost).size();
               }()
            << '\n';
    return {};
  }
  return "usage: replay save FILE | replay load FILE | replay info";
}

}  // namespace

const std::vector<Command>& recordCommands() {
  static const std::vector<Command> table = {
      {"times", "times [MODE|run]",
       "print each level's best time (+N respawns), medal, author time and whether a ghost is kept (MODE: "
       "classic, timer, race, park); run: this run's clock, time, medal and whether it is a new best",
       cmdTimes},
      {"ghost", "ghost [on|off|best|author] | ghost save FILE",
       "print or choose the ghost that races beside the player (on = best); save: the ghost of this level run's "
       "last finished run to FILE",
       cmdGhost},
      {"replay", "replay save FILE | load FILE | info",
       "write the last run's replay to FILE, read one (it becomes the last run), or describe the last run",
       cmdReplay},
  };
  return table;
}

}  // namespace console
