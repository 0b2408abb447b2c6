#include "app/explore/Watch.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <utility>
#include <variant>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "ads/popups/gamead_manager.h"
#include "app/console/PressableButtons.h"
#include "app/console/Refs.h"
#include "garage/store_final.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/record/RecordService.h"
#include "platform/record/RunRecording.h"
#include "records/AuthorTable.h"
#include "records/Medals.h"
#include "platform/vehicle/CarController.h"
#include "shell/PrefKeys.h"
#include "shell/SceneNames.h"

namespace explore {

namespace {

constexpr double kStuckSeconds = 30;
constexpr double kReviveCheckDelay = 1.0;
constexpr float kReviveMaxSpeed = 60;  // km/h
constexpr float kReviveMaxDrop = 5;    // m
constexpr int kPressableEvery = 10;    // frames between refreshes of the pressable check
constexpr int kExtraCarFrames = 5;     // frames a second player car may overlap the first

// Keys whose value is progress the player keeps: levels completed per mode,
// cars owned.
const std::vector<std::string>& progressKeys() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> k = {std::string(keys::LevelComplete), std::string(keys::LevelCompleteTimer),
                                  std::string(keys::LevelCompleteMultiPlayer)};
    for (int i = 0; i < GameManager::kCarCount; ++i) k.push_back(keys::PurchasedCar(i));
    return k;
  }();
  return all;
}

std::string secondsText(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}

// Error lines the game writes by design when an outside service fails (the
// explorer switches the network off and makes ads fail): not faults.
constexpr std::string_view kExpectedErrors[] = {
    ": consent error ",  // any consent-SDK failure goes to the error log, and that branch of the flow ends
};

bool on(const sky::Ref<sky::Object>& o) { return o && o->activeInHierarchy(); }

}  // namespace

struct Watch::Rule {
  const char* name;
  const char* says;
  // Empty when the rule holds this frame, else what broke it.
  std::string (*check)(Watch&);
};

// The rules, with the bookkeeping each needs kept beside its check.
struct RuleChecks {
  static std::string neverStuck(Watch& w) {
    const Watch::Frame& f = w.now_;
    if (w.background_ || f.driving || f.pressable || w.frames_ < kPressableEvery) {
      w.lastNotStuck_ = f.unscaledTime;
      return {};
    }
    if (f.unscaledTime - w.lastNotStuck_ < kStuckSeconds) return {};
    return "for " + std::to_string(static_cast<int>(f.unscaledTime - w.lastNotStuck_)) + " s in " + f.scene +
           (f.runState.empty() ? "" : " (run " + f.runState + ")") + " the car has not driven and nothing could be pressed";
  }

  static std::string oneCar(Watch& w) {
    // A car swap may overlap for a frame or two (a destroy takes effect at
    // the end of the frame); a second car that stays is the fault.
    w.extraCarFrames_ = w.now_.playerCars > 1 ? w.extraCarFrames_ + 1 : 0;
    if (w.extraCarFrames_ < kExtraCarFrames) return {};
    std::string names;
    w.engine_.forEachObject([&](sky::Object* o) {
      if (o->activeInHierarchy() && o->getComponent<PlayerCar>()) names += (names.empty() ? "" : ", ") + console::objectPath(*o);
    });
    return std::to_string(w.now_.playerCars) + " player cars (" + names + ") at game time " +
           secondsText(w.now_.gameTime) + ", run " + w.now_.runState;
  }

  static std::string oneOutcome(Watch& w) {
    if (w.now_.outcomePopups <= 1) return {};
    return "the fail and the level-complete popup are both open";
  }

  static std::string cashByRules(Watch& w) {
    for (const Watch::CashWrite& c : w.cashWrites_)
      if (std::string broken = cashChange(w, c.value, c.scene); !broken.empty()) return broken;
    w.cashWrites_.clear();
    // A change that came by no write (none should) is judged as one.
    return cashChange(w, w.now_.cash, w.now_.scene);
  }

  static std::string cashChange(Watch& w, int after, const std::string& scene) {
    const int before = w.memory_.cash;
    w.memory_.cash = after;
    const long long delta = static_cast<long long>(after) - before;
    if (delta == 0) return {};
    const std::string change = "TotalCash " + std::to_string(before) + " -> " + std::to_string(after);
    if (after < 0) return change + ": negative";
    const bool inRun = scene == scenes::GamePlay;
    if (delta == 100) return {};  // the coins video, in the menu or a run
    if (w.lateDoubling_ > 0 && delta == 2LL * w.lateDoubling_) {
      w.lateDoubling_ = 0;
      return {};
    }
    if (delta > 0 && inRun) {
      if (delta == 10) return {};  // a coin
      if (w.reward_ == 0 && delta >= 300 && delta <= 399) {
        w.reward_ = static_cast<int>(delta);
        return {};
      }
      if (w.reward_ > 0 && !w.doubled_ && delta == 2LL * w.reward_) {
        w.doubled_ = true;
        return {};
      }
      if (w.reward_ > 0)
        return change + ": not a coin, and the level reward (" + std::to_string(w.reward_) + ") was paid" +
               (w.doubled_ ? " and doubled already" : "");
      return change + ": not a coin, a level reward or a doubling";
    }
    if (delta < 0 && scene == scenes::MainMenu) {
      const long long price = -delta;
      if (price == 100) return {};  // a customization item or a paint colour
      if (store_final* garage = store_final::instance.get())
        for (const Vehicle& car : garage->Cars)
          if (car.CarPrice == price) return {};
      return change + ": no car or item costs " + std::to_string(price);
    }
    return change + ": no rule " + (delta > 0 ? "pays" : "charges") + " that in " + scene;
  }

  static std::string progressNeverDown(Watch& w) {
    std::string broken;
    for (const std::string& key : progressKeys()) {
      const int v = w.engine_.prefs().getInt(key);
      int& last = w.memory_.progress[key];
      // The menu rewrites a finished race grid (10) as its last level (9).
      const bool raceGridRewrite = key == keys::LevelCompleteMultiPlayer && last == 10 && v == 9;
      if (v < last && !raceGridRewrite && broken.empty())
        broken = key + " went down " + std::to_string(last) + " -> " + std::to_string(v);
      last = v;
    }
    return broken;
  }

  // The records: a best time only falls, a medal is only won, and a kept
  // ghost is the run of its best, ending on its finish time within a frame.
  static std::string bestNeverRises(Watch& w) {
    std::string broken;
    auto& seen = w.memory_.bests;
    std::size_t present = 0;
    for (const sky::BestTime& b : sky::RecordService::of(w.engine_).store().bests()) {
      ++present;
      auto it = seen.find({b.mode, b.level});
      if (it != seen.end() && b.ms > it->second.first && broken.empty())
        broken = records::modeWord(b.mode) + " level " + std::to_string(b.level + 1) + " best rose " +
                 std::to_string(it->second.first) + " -> " + std::to_string(b.ms) + " ms";
      if (it == seen.end()) seen[{b.mode, b.level}] = {b.ms, 0};
      else it->second.first = std::min(it->second.first, b.ms);
    }
    if (broken.empty() && present < seen.size()) broken = "a kept best time is gone";
    return broken;
  }

  static std::string medalNeverLost(Watch& w) {
    std::string broken;
    for (const sky::BestTime& b : sky::RecordService::of(w.engine_).store().bests()) {
      int& last = w.memory_.bests[{b.mode, b.level}].second;
      if (b.medal < last && broken.empty())
        broken = records::modeWord(b.mode) + " level " + std::to_string(b.level + 1) + " medal went " +
                 records::medalName(records::medalOfRank(last)) + " -> " +
                 records::medalName(records::medalOfRank(b.medal));
      last = std::max(last, b.medal);
    }
    return broken;
  }

  static std::string ghostReachesFinish(Watch& w) {
    sky::RecordStore& store = sky::RecordService::of(w.engine_).store();
    const std::vector<sky::BestTime> bests = store.bests();
    // A ghost is read once per best it belongs to.
    for (const sky::BestTime& b : bests) {
      auto& checked = w.ghostsChecked_[{b.mode, b.level}];
      if (checked == b.ms) continue;
      checked = b.ms;
      const std::vector<std::uint8_t> bytes = store.ghost(b.mode, b.level);
      if (bytes.empty()) continue;
      sky::RunRecording ghost;
      const std::string where = records::modeWord(b.mode) + " level " + std::to_string(b.level + 1);
      if (const std::string why = ghost.decode(bytes, sky::RunRecording::Kind::Ghost); !why.empty())
        return "the ghost of " + where + " does not read back: " + why;
      const double frameMs = 1000.0 / 60;
      const double endsAt = ghost.carTrack.steps() * ghost.stepMicros / 1000.0;
      if (ghost.finishMs != b.ms || std::abs(endsAt - b.ms) > frameMs)
        return "the ghost of " + where + " ends at " + std::to_string(static_cast<int>(endsAt)) + " ms, its best is " +
               std::to_string(b.ms) + " ms";
    }
    return {};
  }

  static std::string videoRunNoProgress(Watch& w) {
    if (!w.fromVideo_ || w.now_.scene != scenes::GamePlay) return {};
    for (const auto& [key, start] : w.runStartProgress_)
      if (w.engine_.prefs().getInt(key) > start)
        return "a run opened by a rewarded video raised " + key + " " + std::to_string(start) + " -> " +
               std::to_string(w.engine_.prefs().getInt(key));
    return {};
  }

  static std::string reviveDelivers(Watch& w) {
    const Watch::Frame& f = w.now_;
    PlayerCar* car = PlayerCar::instance.get();
    auto* cc = car ? car->object().getComponent<sky::CarController>() : nullptr;
    // A granted revive puts the car back when its scheduled `callrevive`
    // runs (3.1 s after the reward): the frame it stops being pending.
    const bool revived = w.revivePending_ && !f.revivePending;
    w.revivePending_ = f.revivePending;
    if (revived && std::exchange(w.movedDuringRevive_, false)) return {};
    GameManager* gm = GameManager::instance.get();
    if (revived && gm && gm->raceLost()) {
      // The opponent won while the car was being put back: no driving on,
      // the fail stands and its popup is back, with no revive to buy.
      gamead_manager* ads = gamead_manager::instance.get();
      if (ads && on(ads->Panel_PopupFail) && !on(ads->FailpopupReviveButton)) return {};
      return "a revive that landed in a race the opponent had won left the run " + f.runState +
             " instead of on the fail popup without a revive";
    }
    if (revived) {
      w.reviveCheckAt_ = f.gameTime + kReviveCheckDelay;
      // Where the car is put back: its checkpoint, the start pose before the first.
      w.reviveY_ = gm && gm->checkpointsave ? gm->checkpointsave->transform().position().y
                   : cc                     ? cc->object().transform().position().y
                                            : 0;
    }
    if (w.reviveCheckAt_ < 0 || f.gameTime < w.reviveCheckAt_) return {};
    // Paused: the car is looked at once the run goes on.
    if (gm && gm->gamePlayPanels.size() > 3 && on(gm->gamePlayPanels[3])) return {};
    w.reviveCheckAt_ = -1;
    // Left for the menu or a new run, or the opponent has won since: the run
    // ends by its own rules, which the other rules watch.
    // Won since: the car was put back just short of the line (or was driven
    // into it), and the win's own rules watch the rest.
    if (f.runState == "leaving" || (gm && (gm->raceLost() || gm->ending() == GameManager::Ending::win))) return {};
    if (!cc) return "1 s after a revive there is no player car";
    const float y = car->object().transform().position().y;
    // Driving at walking pace, either near where it was put back or on all
    // four wheels: a car driven on from its checkpoint may already be down a
    // drop of the track a second later, while a failed revive is still
    // falling (no wheel on the ground) or moving at its old speed.
    const bool settled = y > w.reviveY_ - kReviveMaxDrop || cc->groundedWheels == 4;
    if (f.runState == "driving" && cc->speed <= kReviveMaxSpeed && settled) return {};
    static constexpr const char* kEndings[] = {"none", "car fail", "time up", "race lost", "win"};
    const int ending = gm ? static_cast<int>(gm->ending()) : 0;
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "1 s after a revive: run %s (ending %s, mode %d), speed %.0f km/h, %d wheels grounded, y %.1f (put "
                  "back at %.1f)",
                  f.runState.c_str(), kEndings[ending], MenuManager::singleModeIntValue, static_cast<double>(cc->speed),
                  cc->groundedWheels, static_cast<double>(y), static_cast<double>(w.reviveY_));
    return buf;
  }

  static std::string cleanLog(Watch& w) {
    if (w.logProblems_.empty()) return {};
    std::string first = w.logProblems_.front();
    w.logProblems_.clear();
    return first;
  }
};

const std::vector<Watch::Rule>& Watch::rules() {
  static const std::vector<Rule> table = {
      {"never-stuck", "within 30 s of play the car drives or a control the player can press is on screen",
       RuleChecks::neverStuck},
      {"one-car", "at most one player car in GamePlay", RuleChecks::oneCar},
      {"one-outcome", "at most one outcome popup open", RuleChecks::oneOutcome},
      {"cash-by-rules",
       "every change of TotalCash is a coin, a level reward, one doubling, the coins video or a purchase; never negative",
       RuleChecks::cashByRules},
      {"progress-never-down", "progress keys (levels completed, cars owned) never go down", RuleChecks::progressNeverDown},
      {"video-run-no-progress", "a run opened by a rewarded video raises no progress key", RuleChecks::videoRunNoProgress},
      {"best-never-rises", "a level's best time never rises, and a kept best is never lost", RuleChecks::bestNeverRises},
      {"medal-never-lost", "a medal won on a level is never lost", RuleChecks::medalNeverLost},
      {"ghost-reaches-finish", "a kept ghost replays to its recorded finish time within one frame",
       RuleChecks::ghostReachesFinish},
      {"revive-delivers", "a granted revive leaves the car where it was put back, at rest and driving",
       RuleChecks::reviveDelivers},
      {"clean-log", "no error in the log, and no pressed control finds its target gone", RuleChecks::cleanLog},
      {"save-intact", "the save passes SQLite's integrity check at the end", nullptr},
  };
  return table;
}

std::string Watch::ruleText(std::string_view name) {
  for (const Rule& r : rules())
    if (name == r.name) return r.says;
  return {};
}

Watch::Watch(sky::Engine& engine, Memory& memory)
    : engine_(engine),
      memory_(memory),
      tap_(engine.prefs(), [this](std::string_view key, const sky::PrefValue& value) {
        if (key == keys::TotalCash && std::holds_alternative<std::int32_t>(value))
          cashWrites_.push_back({std::get<std::int32_t>(value), engine_.activeSceneName()});
      }) {
  engine_.setPrefs(&tap_);
}

// The game may still write its save while the engine shuts down.
Watch::~Watch() { engine_.setPrefs(&tap_.inner()); }

void Watch::report(std::string rule, std::string detail) {
  if (!violation_) violation_ = Violation{std::move(rule), std::move(detail)};
}

void Watch::logged(sky::LogLevel level, std::string_view message) {
  const bool goneTarget = message.find("click target of") != std::string_view::npos;
  for (std::string_view expected : kExpectedErrors)
    if (level == sky::LogLevel::Error && message.find(expected) != std::string_view::npos) return;
  if (level == sky::LogLevel::Error || (level == sky::LogLevel::Warning && goneTarget))
    logProblems_.emplace_back(message);
}

void Watch::sceneLoaded() {
  // A loading screen is not play: the 30 s start again in each scene.
  lastNotStuck_ = engine_.time().unscaledTime;
  lateDoubling_ = reward_ > 0 && !doubled_ ? reward_ : 0;
  reward_ = 0;
  doubled_ = false;
  revivePending_ = false;
  movedDuringRevive_ = false;
  reviveCheckAt_ = -1;
  runStartProgress_.clear();
  fromVideo_ = engine_.activeSceneName() == scenes::GamePlay && engine_.prefs().getInt(keys::levelfromvideo) == 1;
  if (fromVideo_)
    for (const std::string& key : progressKeys()) runStartProgress_[key] = engine_.prefs().getInt(key);
}

void Watch::afterLateUpdate() {
  Frame& f = now_;
  f.scene = engine_.activeSceneName();
  f.unscaledTime = engine_.time().unscaledTime;
  f.gameTime = engine_.time().time;
  f.cash = engine_.prefs().getInt(keys::TotalCash);
  const bool inRun = f.scene == scenes::GamePlay;
  GameManager* gm = inRun ? GameManager::instance.get() : nullptr;
  f.runState = gm ? gm->runState() : std::string();
  f.driving = f.runState == "driving";
  f.playerCars = 0;
  if (inRun)
    engine_.forEachObject([&](sky::Object* o) {
      if (o->activeInHierarchy() && o->getComponent<PlayerCar>()) ++f.playerCars;
    });
  f.outcomePopups = 0;
  f.revivePending = false;
  if (gamead_manager* ads = inRun ? gamead_manager::instance.get() : nullptr) {
    f.outcomePopups = (on(ads->Panel_PopupFail) ? 1 : 0) + (on(ads->Panel_PopupLevelComplete) ? 1 : 0);
    f.revivePending = ads->isInvoking("callrevive");
  }
  if (frames_ % kPressableEvery == 0) f.pressable = !console::pressableButtons(engine_).empty();
  ++frames_;
  for (const Rule& r : rules()) {
    if (!r.check) continue;
    std::string broken = r.check(*this);
    if (!broken.empty()) report(r.name, std::move(broken));
  }
}

std::optional<Violation> Watch::checkSaveFile(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    result = std::string("cannot open: ") + (db ? sqlite3_errmsg(db) : "out of memory");
  } else {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string line = text ? text : "";
        if (line != "ok") result += (result.empty() ? "" : "; ") + line;
      }
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  if (result.empty()) return std::nullopt;
  return Violation{"save-intact", path + ": " + result};
}

}  // namespace explore
