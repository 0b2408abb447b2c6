// Console commands of the run records: best times and medals, the ghost
// choice, and replays to and from files.
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/console/Console.h"
#include "content/Templates.h"
#include "content/UiBuilder.h"
#include "content/levels/TrackLevel.h"
#include "content/records/RecordScreens.h"
#include "platform/vehicle/CarController.h"
#include "records/ReplayView.h"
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

// The words run and saved are handled first, because the mode lookup further down would refuse
// them. Levels are counted from 0 in the store and printed from 1.
std::string cmdTimes(Context& ctx, const Args& a) {
  if (a.size() == 2 && a[1] == "run") {
    RunRecords* rr = RunRecords::instance.get();
    if (!rr) return "times run: no level run (load GamePlay first)";
    // A clock step stands for 20 ms and formatTime takes milliseconds: 150 steps are passed as
    // 3000.
    ctx.out << "clock " << records::formatTime(rr->clockSteps * 20) << '\n'
            << "finished " << (rr->finished ? "true" : "false") << '\n'
            << "ms " << rr->runMs << '\n'
            << "respawns " << rr->respawns << '\n'
            << "laps " << rr->laps << '\n'
            << "medal " << records::medalName(records::medalOfRank(rr->medal)) << '\n'
            << "new best " << (rr->newBest ? "true" : "false") << '\n';
    return {};
  }
  if (a.size() == 2 && a[1] == "saved") {
    // One line a kept best, "key kind value" like pref dump, for the kill
    // test: the time, and the finish of the ghost kept with it.
    RecordStore& store = RecordService::of(ctx.engine).store();
    for (const BestTime& b : store.bests()) {
      RunRecording g;
      const auto bytes = store.ghost(b.mode, b.level);
      // decode returns an empty string on success. A ghost that is missing and one that does not
      // decode both print "none", so a finish time here shows that the stored bytes could be read
      // back.
      const bool readable = !bytes.empty() && g.decode(bytes, RunRecording::Kind::Ghost).empty();
      ctx.out << "record:" << records::modeWord(b.mode) << ':' << b.level + 1 << " best " << b.ms << '+' << b.respawns
              << " medal " << b.medal << " ghost " << (readable ? std::to_string(g.finishMs) : "none") << '\n';
    }
    return {};
  }
  // The order in which the modes are printed when none is named. A mode word replaces the whole
  // list with its single code.
  std::vector<int> modes = {2, 3, 4, 1};
  if (a.size() == 2) {
    // 0 is the code for a word that is no mode, which is why it can be tested as the error.
    const int m = records::modeCodeOf(a[1]);
    if (m == 0) return "times: '" + a[1] + "' is not a mode (classic, timer, race, park), run or saved";
    modes = {m};
  } else if (a.size() > 2) {
    return "usage: times [classic|timer|race|park|run|saved]";
  }
  RecordStore& store = RecordService::of(ctx.engine).store();
  const auto& table = records::AuthorTable::instance();
  for (int m : modes)
    for (int level = 0; level < records::levelCountOf(m); ++level) {
      // Both lookups may come back empty. A level with no best prints "-" with the medal of rank
      // 0, and one with no author time prints "-", so a level's line has the same columns either
      // way.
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

// With no argument this prints the choice and the ghosts of the current level run, "save" writes a
// file, and one other word sets the choice. The saved preference is an index into kChoices: 0 off,
// 1 best, 2 author.
std::string cmdGhost(Context& ctx, const Args& a) {
  static const char* const kChoices[] = {"off", "best", "author"};
  if (a.size() == 1) {
    // The stored number is not trusted to be an index: anything outside 0 to 2 is shown as "off"
    // instead of reading past the table.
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
    // lastRun is static and can be filled without a level run, for example by "replay load", so
    // having one is not enough. A live RunRecords with at least one finished lap is needed too.
    if (!RunRecords::hasLastRun || !rr || rr->laps == 0) return "ghost save: no finished run in this level run";
    RunRecording g = RunRecords::lastRun;
    // The ghost file carries the car without the level's moving objects. They are cleared on a
    // copy, because lastRun must keep them for replay save, info and watch.
    g.movers.clear();
    const auto bytes = g.encode(RunRecording::Kind::Ghost);
    std::ofstream f(a[2], std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed and the write does nothing, so this
    // test after the write reports that case as well.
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
  // Only the preference changes here; the ghosts already held by the current level run are left as
  // they are.
  ctx.prefs.setInt(RunRecords::kGhostKey, choice);
  ctx.out << "ghost " << kChoices[choice] << '\n';
  return {};
}

// Gives the level a recording was driven on, or an empty path for an unknown mode. Mode 3 runs
// through the templates backwards: level 0 is template 100 and level 99 is template 1, while mode
// 2 maps level 0 to template 1. The level is not range-checked here; watchReplay does that before
// it uses the path.
std::string levelPathOf(const RunRecording& r) {
  switch (r.mode) {
    case 1: return content::kFreeParkPath;
    case 2: return content::levelTemplatePath(r.level + 1);
    case 3: return content::levelTemplatePath(100 - r.level);
    case 4: return content::kRaceTrackPath;
    default: return {};
  }
}

// Plays the last run: in the level run it was driven in when that is the
// scene (WATCH REPLAY), otherwise in a fresh copy of its level.
std::string watchReplay(Context& ctx) {
  if (!RunRecords::hasLastRun) return "replay watch: no run to watch (play one or replay load FILE)";
  const RunRecording& run = RunRecords::lastRun;
  RunRecords* rr = RunRecords::instance.get();
  ReplayView* view = ReplayView::instance.get();
  // The view already in the scene can be used only if the level run has the same mode and level as
  // the recording. After "replay load" of another level the two differ, and the level is built
  // anew below.
  if (view && rr && rr->mode == run.mode && rr->level == run.level) {
    view->watchReplay();
  } else {
    const std::string path = levelPathOf(run);
    // The recording may come from a file, so its mode, level and car are checked before they
    // choose what to load. Cars are stored as 0 to 9 and passed on as 1 to 10.
    if (path.empty() || run.level < 0 || run.level >= records::levelCountOf(run.mode) || run.car < 0 || run.car > 9)
      return "replay watch: the replay names no level of this game";
    content::requestLevelPlay(ctx.engine, path, run.car + 1);
    // The level is only requested above. One frame has to run before its TrackLevel and the
    // player's car can be looked up; ctx.frame is used when the host supplies it, otherwise the
    // engine is ticked directly.
    if (ctx.frame) ctx.frame(1.0f / ctx.fps);
    else ctx.engine.tick(1.0f / ctx.fps);
    auto* level = ctx.engine.findComponent<content::TrackLevel>();
    CarController* car = CarController::playerCar(ctx.engine);
    if (!level || !car) return "replay watch: " + path + " did not build";
    // The fresh scene gets a canvas and a replay view of its own. This also replaces the pointer
    // taken before the level change, which must not be used after it.
    ctx.engine.build([&] {
      Object* canvas = content::UiBuilder(ctx.engine).canvas("ReplayCanvas");
      view = content::buildReplayView(ctx.engine, canvas);
    });
    view->play(run, &car->object(), &level->object());
  }
  // Both ways of starting meet here, so a view that refused to play is reported whichever way was
  // taken.
  if (!view || !view->playing) return "replay watch: the replay could not start";
  ctx.out << view->describe();
  return {};
}

// Each form is matched by its word and its argument count together, so a known word with the wrong
// count, such as "replay load" without a file, falls through to the usage line. Save, info and
// watch work on RunRecords::lastRun, which load replaces; camera, speed, status and close act on
// the live ReplayView.
std::string cmdReplay(Context& ctx, const Args& a) {
  if (a.size() == 3 && a[1] == "save") {
    if (!RunRecords::hasLastRun) return "replay save: no run has been played yet";
    // The Replay kind is encoded from lastRun with its movers, unlike "ghost save", which drops
    // them.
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
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Decoded into a local first, so a damaged or wrong file leaves the previous last run in
    // place.
    RunRecording r;
    if (const std::string why = r.decode(bytes, RunRecording::Kind::Replay); !why.empty())
      return "replay load: " + a[2] + ": " + why;
    RunRecords::lastRun = std::move(r);
    RunRecords::hasLastRun = true;
    // r has been moved from, so the summary is read from the stored run.
    const RunRecording& l = RunRecords::lastRun;
    ctx.out << "loaded " << records::modeWord(l.mode) << ' ' << l.level + 1 << " car " << l.car + 1 << " time "
            << records::formatTime(l.finishMs) << ' ' << l.seconds() << " s, " << l.movers.size() << " movers\n";
    return {};
  }
  if (a.size() == 3 && a[1] == "info" && a[2] == "movers") {
    if (!RunRecords::hasLastRun) return "replay info: no run has been played yet";
    for (const auto& m : RunRecords::lastRun.movers)
      ctx.out << "mover " << m.path << " keys " << m.track.keyCount() << '\n';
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
                 // Measures what a ghost of this run would take by the same steps as "ghost save":
                 // copy, drop the movers, encode. Nothing is written, and lastRun stays whole.
                 RunRecording g = l;
                 g.movers.clear();
                 return g.encode(RunRecording::Kind::Ghost).size();
               }()
            << '\n';
    return {};
  }
  if (a.size() == 2 && a[1] == "watch") return watchReplay(ctx);
  if (a.size() == 3 && a[1] == "camera") {
    ReplayView* v = ReplayView::instance.get();
    // -1 marks an unknown word. It is reported after the test for a playing replay, so with
    // nothing playing that message comes first even if the word is wrong.
    const int mode = a[2] == "chase" ? 0 : a[2] == "trackside" ? 1 : a[2] == "orbit" ? 2 : -1;
    if (!v || !v->playing) return "replay camera: no replay is playing";
    if (mode < 0) return "replay camera: '" + a[2] + "' is not chase, trackside or orbit";
    v->setCamera(mode);
    ctx.out << v->describe();
    return {};
  }
  if (a.size() == 3 && a[1] == "speed") {
    ReplayView* v = ReplayView::instance.get();
    // The speeds are compared as text, not as numbers: "0.25" is index 1, but ".25" or "1.0" is
    // refused.
    const int index = a[2] == "pause" ? 0 : a[2] == "0.25" ? 1 : a[2] == "1" ? 2 : a[2] == "4" ? 3 : -1;
    if (!v || !v->playing) return "replay speed: no replay is playing";
    if (index < 0) return "replay speed: '" + a[2] + "' is not pause, 0.25, 1 or 4";
    v->setSpeed(index);
    ctx.out << v->describe();
    return {};
  }
  if (a.size() == 2 && (a[1] == "status" || a[1] == "close")) {
    ReplayView* v = ReplayView::instance.get();
    if (!v) return "replay " + a[1] + ": no replay view in this scene";
    // The view is read again just below for its description, so closeReplay must leave the object
    // alive until this command returns.
    if (a[1] == "close") v->closeReplay();
    ctx.out << v->describe();
    return {};
  }
  return "usage: replay save FILE | load FILE | info | watch | camera chase|trackside|orbit | speed pause|0.25|1|4 | "
         "status | close";
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Command>& recordCommands() {
  static const std::vector<Command> table = {
      {"times", "times [MODE|run|saved]",
       "print each level's best time (+N respawns), medal, author time and whether a ghost is kept (MODE: "
       "classic, timer, race, park); run: this run's clock, time, medal and whether it is a new best; saved: each "
       "kept best with its ghost's finish, one line each",
       cmdTimes},
      {"ghost", "ghost [on|off|best|author] | ghost save FILE",
       "print or choose the ghost that races beside the player (on = best); save: the ghost of this level run's "
       "last finished run to FILE",
       cmdGhost},
      {"replay", "replay save FILE | load FILE | info | watch | camera C | speed S | status | close",
       "write the last run's replay to FILE, read one (it becomes the last run), describe the last run, play it "
       "(in its level run, or in a copy of its level), choose the camera (chase, trackside, orbit) or the speed "
       "(pause, 0.25, 1, 4), print where it is, or close it",
       cmdReplay},
  };
  return table;
}

}  // namespace console
