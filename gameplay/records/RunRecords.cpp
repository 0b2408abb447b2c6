/*
 * Turns one level run into a time, a medal and, when it improves on the stored one, a new best
 * with its ghost. fixedUpdate drives it: the first driving step starts the recorder, later steps
 * look for a finish or a completed park lap, and finishRun scores the run, stores it and fills the
 * result texts. The clock is the recorder's step count, which update passes on to the ghosts. mode
 * and level, set in start, key the store and author lookups, so they must be set before any text
 * or result is made.
 */
#include "records/RunRecords.h"

#include <cmath>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "ads/All_AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/physics/Rigidbody.h"
#include "platform/record/RecordService.h"
#include "records/AuthorTable.h"
#include "records/GhostCar.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using namespace sky;
using records::AuthorTable;
using records::Medal;

namespace {

// The path of `o` below `root` by child indexes ("3/0/2"); a fresh copy of
// the same level has the same tree.
std::string pathBelow(Object* root, Object* o) {
  std::string path;
  for (Object* at = o; at && at != root;) {
    Transform* parent = at->transform().parent();
    // Running out of parents means `o` lies outside `root`. The empty path is also what `o ==
    // root` gives, and startRecorder skips both.
    if (!parent) return {};
    int index = 0;
    for (int i = 0; i < parent->childCount(); ++i)
      if (&parent->child(i)->object() == at) index = i;
    // The walk goes upward, so each index goes in front: the third child of the root's first child
    // gives "2", then "0/2".
    path = std::to_string(index) + (path.empty() ? "" : "/" + path);
    at = &parent->object();
  }
  return path;
}

// Rounded, not truncated: a product that lands at 19.9999 must give 20, since an error here is
// multiplied by the steps of the run.
int stepMs(Engine& e) { return static_cast<int>(std::lround(e.time().fixedDeltaTime * 1000)); }

}  // namespace

std::string RunRecords::timeWithMarks(int ms, int respawns) {
  std::string s = records::formatTime(ms);
  if (respawns > 0) s += " +" + std::to_string(respawns);
  return s;
}

std::string RunRecords::medalTimesLine() const {
  const auto author = AuthorTable::instance().find(mode, level);
  if (!author) return "";
  const records::MedalTimes t = records::medalTimes(author->ms);
  // Cuts the last four characters of the formatted time, so the lower medals read shorter than the
  // author's time.
  auto secs = [](int ms) { return records::formatTime(ms).substr(0, records::formatTime(ms).size() - 4); };
  return "AUTHOR " + records::formatTime(t.author) + "  GOLD " + secs(t.gold) + "  SILVER " + secs(t.silver) +
         "  BRONZE " + secs(t.bronze);
}

std::string RunRecords::bestLine() const {
  // Reads the store anew on each call, so fillResult shows a best that finishRun has just kept.
  const auto best = RecordService::of(engine()).store().best(mode, level);
  if (!best) return "BEST --";
  const std::string caption = records::medalCaption(records::medalOfRank(best->medal));
  return "BEST " + timeWithMarks(best->ms, best->respawns) + (caption.empty() ? "" : "  " + caption);
}

void RunRecords::start() {
  instance = this;
  mode = MenuManager::singleModeIntValue;
  // Comes before the texts, which look up by mode and level. Without a GameManager the level stays
  // as it was.
  if (GameManager* g = GameManager::instance.get()) level = g->modeLevel();
  if (medalTimesText) medalTimesText->text = medalTimesLine();
  if (bestTimeText) bestTimeText->text = bestLine();
}

GhostCar* RunRecords::spawnGhost(int choice) {
  RunRecording run;
  std::string label;
  if (choice == 1) {
    RecordStore& store = RecordService::of(engine()).store();
    const auto bytes = store.ghost(mode, level);
    if (bytes.empty()) return nullptr;
    // decode answers with an empty string on success and with the reason on failure.
    if (const std::string why = run.decode(bytes, RunRecording::Kind::Ghost); !why.empty()) {
      // The time stays: only the ghost that does not read back goes.
      store.dropGhost(mode, level);
      ghostMessage = "the ghost of your best " + records::modeWord(mode) + " level " + std::to_string(level + 1) +
                     " was damaged (" + why + ") and is dropped; your best time is kept";
      logError("records: " + ghostMessage);
      return nullptr;
    }
    label = "MY BEST";
  } else if (choice == 2) {
    const auto* bytes = AuthorTable::instance().ghost(mode, level);
    // An author ghost that does not decode gives null without a message, and nothing is dropped
    // from the store.
    if (!bytes || !run.decode(*bytes, RunRecording::Kind::Ghost).empty()) return nullptr;
    label = "AUTHOR";
  } else {
    return nullptr;
  }
  GhostCar* g = GhostCar::spawn(engine(), std::move(run), label);
  // update walks this list to pass on the run clock; a ghost left out of it would not get the
  // clock from here.
  if (g) ghosts.push_back(g);
  return g;
}

void RunRecords::beginRecording() {
  // The complete popup picks another "SelectedCar": the run's car is the
  // one it starts with.
  carIndex_ = prefs::getInt(keys::SelectedCar);
  startRecorder();
  // Set once per level run: later park laps call startRecorder directly, so the saved choice
  // spawns its ghost a single time.
  started_ = true;
  const int choice = prefs::getInt(kGhostKey);
  if (choice == 1 || choice == 2) spawnGhost(choice);
}

void RunRecords::startRecorder() {
  GameManager* g = GameManager::instance.get();
  // Not checked for null: the calls come from fixedUpdate, which has already returned if there is
  // no GameManager.
  car_ = g->playerCarfff;
  // Pairs each body found below the level root with its child-index path. Without a level root the
  // list stays empty and the car is recorded alone.
  std::vector<std::pair<std::string, Object*>> movers;
  if (Object* root = g->gameplaylevelobjshide3.get())
    for (Rigidbody* rb : root->getComponentsInChildren<Rigidbody>(true))
      if (std::string path = pathBelow(root, &rb->object()); !path.empty())
        movers.emplace_back(std::move(path), &rb->object());
  RecordService::of(engine()).recorder().start(car_.get(), std::move(movers));
}

void RunRecords::fixedUpdate() {
  GameManager* g = GameManager::instance.get();
  if (!g || mode == 0) return;
  RunRecorder& rec = RecordService::of(engine()).recorder();
  const std::string state = g->runState();
  if (!started_) {
    if (state != "driving" || !g->playerCarfff) return;
    beginRecording();
  }
  // Outside the park this stays set, so a win state that lasts many steps is scored once.
  if (finished) return;
  // A finish is the car's contact with the line; a win raised any other
  // way (a control that ends the run at once) has no time to keep.
  const PlayerCar* car = PlayerCar::instance.get();
  if (g->ending() == GameManager::Ending::win && !g->raceLost() && car && car->finishlinebool) {
    finishRun();
    return;
  }
  if (mode == 1 && parkLapDone()) {
    finishRun();
    // The next lap starts from here, its ghost with it.
    finished = false;
    // Must be cleared: a new lap begins within kLapHome of its own start, so a leftover true would
    // end it at once. The resets follow finishRun because it still reads respawns.
    lapAway_ = false;
    respawns = 0;
    clockSteps = 0;
    startRecorder();
    for (auto& ghost : ghosts)
      if (ghost) ghost->clockSteps = 0;
    return;
  }
  // A respawn or a revive shows as a jump between two samples.
  if (rec.steps() >= 2 && rec.steps() > clockSteps &&
      glm::distance(rec.carLast().position, rec.carBeforeLast().position) > kRespawnJump)
    ++respawns;
  // Updated after the jump test, which compares against it: while no new sample arrives the two
  // counts are equal, so one jump is not counted again.
  clockSteps = rec.steps();
  const bool running = (state == "driving" || state == "ending") && car_;
  rec.setPaused(!running);
  // A fail keeps the run so far for its replay; a revive carries it on.
  if (state == "popup" && !outcomeSeen_) {
    // Latched so that one popup keeps the run once, not at every fixed step; leaving the popup
    // state arms it again.
    outcomeSeen_ = true;
    // 0 stands for no finish time: a finish by contact has already returned above.
    keepLastRun(0);
  } else if (state != "popup") {
    outcomeSeen_ = false;
  }
}

bool RunRecords::parkLapDone() {
  const RunRecorder& rec = RecordService::of(engine()).recorder();
  // Without a sample there is no first or last position to compare.
  if (rec.steps() == 0) return false;
  const float from = glm::distance(rec.carLast().position, rec.carFirst().position);
  // The latch is needed because a lap begins inside the home circle: going 50 m out and back ends
  // nothing, while 101 m out and back to 11 m completes it.
  if (from > kLapAway) lapAway_ = true;
  return lapAway_ && from < kLapHome;
}

void RunRecords::update() {
  for (auto& ghost : ghosts)
    if (ghost) ghost->clockSteps = clockSteps;
  // The records' events follow the game's own events of the win, which the
  // outcome screens send.
  if (!pendingEvents_.empty())
    if (GameManager* g = GameManager::instance.get(); g && g->runState() != "ending" && g->runState() != "driving") {
      for (const std::string& name : pendingEvents_)
        if (All_AdsManager::Instance) All_AdsManager::Instance->LogEvent(name);
      // Cleared even when there is no ads manager, so the names are dropped then and not sent
      // later.
      pendingEvents_.clear();
    }
}

void RunRecords::keepLastRun(int finishMs) {
  const RunRecorder& rec = RecordService::of(engine()).recorder();
  RunRecording r;
  r.mode = mode;
  r.level = level;
  r.car = carIndex_;
  r.finishMs = finishMs;
  r.respawns = respawns;
  r.sky = prefs::getInt(keys::DayAndNight);
  // Built from the same rounded step as runMs, so steps times stepMicros agrees with finishMs: a
  // 0.02 s step gives 20 ms and 20000 here.
  r.stepMicros = stepMs(engine()) * 1000;
  r.carTrack = rec.carTrack();
  for (auto& m : rec.moverTracks()) r.movers.push_back({std::move(m.path), std::move(m.track)});
  lastRun = std::move(r);
  hasLastRun = true;
}

void RunRecords::finishRun() {
  finished = true;
  ++laps;
  RunRecorder& rec = RecordService::of(engine()).recorder();
  rec.stop();
  // Taken after the stop, then turned into the time: 3000 steps of 20 ms make 60000 ms.
  // keepLastRun has to follow, as the ghost and the car index below come from lastRun.
  clockSteps = rec.steps();
  runMs = clockSteps * stepMs(engine());
  keepLastRun(runMs);

  RecordStore& store = RecordService::of(engine()).store();
  const auto old = store.best(mode, level);
  previousMs = old ? old->ms : 0;
  const auto author = AuthorTable::instance().find(mode, level);
  // A level without an author time earns no medal, though its best time is still kept.
  const Medal earned = author ? records::medalFor(runMs, author->ms) : Medal::none;
  medal = static_cast<int>(earned);
  const int oldMedal = old ? old->medal : 0;
  // Strictly faster: an equal time leaves the older best and its ghost in place.
  newBest = !old || runMs < old->ms;
  BestTime keepIt;
  std::vector<std::uint8_t> ghostBytes;
  if (newBest) {
    keepIt = BestTime{mode, level, runMs, respawns, lastRun.car, std::max(oldMedal, medal)};
    // A copy, so that clearing the movers leaves lastRun whole for the replay; the ghost carries
    // the car's track without the obstacles.
    RunRecording ghost = lastRun;
    ghost.movers.clear();
    ghostBytes = ghost.encode(RunRecording::Kind::Ghost);
  } else if (medal > oldMedal) {
    // A better medal without a better time changes the rank alone: with 60000 ms at rank 0 stored,
    // a run of 61000 ms at rank 1 keeps 60000 ms and takes rank 1. The stored ghost is read back
    // because keep takes both together.
    keepIt = *old;
    keepIt.medal = medal;
    ghostBytes = store.ghost(mode, level);
  }
  if (newBest || medal > oldMedal) store.keep(keepIt, ghostBytes);
  if (newBest) logRecordEvent("best");
  if (medal > oldMedal) logRecordEvent("medal_" + records::medalName(earned));
  // Last, because bestLine reads the store that keep has just changed.
  fillResult();
}

void RunRecords::fillResult() {
  const std::string caption = records::medalCaption(records::medalOfRank(medal));
  const std::string result = "TIME " + timeWithMarks(runMs, respawns) + (caption.empty() ? "" : "  " + caption);
  // The gap is this run minus the earlier best, so 60500 after 62000 passes -1500 to formatGap. A
  // first best has nothing to compare with and shows no gap.
  std::string gap;
  if (newBest && previousMs > 0) gap = "NEW BEST  " + records::formatGap(runMs - previousMs);
  else if (newBest) gap = "NEW BEST";
  else gap = "BEST " + records::formatTime(previousMs) + "  " + records::formatGap(runMs - previousMs);
  for (auto& t : resultTexts)
    if (t) t->text = result;
  for (auto& t : gapTexts)
    if (t) t->text = gap;
  if (bestTimeText) bestTimeText->text = bestLine();
}

std::string RunRecords::eventWord() const {
  // The words of the game's own level events.
  switch (mode) {
    case 2: return "classic";
    case 3: return "time";
    case 4: return "multiplayer";
    default: return "free";
  }
}

void RunRecords::logRecordEvent(const std::string& what) {
  // Levels count from 0 inside and from 1 in the name: mode 3, level 4 and "best" give
  // "lvl_time_5_best".
  const std::string name = "lvl_" + eventWord() + "_" + std::to_string(level + 1) + "_" + what;
  // A park lap has no outcome screen: its events go at once.
  if (mode == 1) {
    if (All_AdsManager::Instance) All_AdsManager::Instance->LogEvent(name);
  } else {
    pendingEvents_.push_back(name);
  }
}

SKY_BIND(RunRecords) {
  b.staticField("instance", &RunRecords::instance);
  b.staticField("hasLastRun", &RunRecords::hasLastRun);
  b.field("mode", &RunRecords::mode);
  b.field("level", &RunRecords::level);
  b.field("clockSteps", &RunRecords::clockSteps);
  b.field("runMs", &RunRecords::runMs);
  b.field("respawns", &RunRecords::respawns);
  b.field("finished", &RunRecords::finished);
  b.field("laps", &RunRecords::laps);
  b.field("newBest", &RunRecords::newBest);
  b.field("medal", &RunRecords::medal);
  b.field("previousMs", &RunRecords::previousMs);
  b.field("ghostMessage", &RunRecords::ghostMessage);
  b.field("medalTimesText", &RunRecords::medalTimesText);
  b.field("bestTimeText", &RunRecords::bestTimeText);
}
