#pragma once
// The journey explorer's referee: an engine system that checks, after every
// frame, the rules a player's journey must never break, and reports the
// first one broken. The rules are the table in Watch.cpp (kRules); each has
// a short name that the explorer prints with the reproduction script.
//
// What the rules compare against outlives one launch of the game (cash and
// progress must not change across a quit and relaunch either), so it lives
// in Watch::Memory, owned by the explorer and handed to each launch's Watch.
//
// Tunables: stuck after 30 s of unscaled time in one scene with neither
// driving nor a control to press; a revive checked 1 s of game time after it
// puts the car back: driving, at most 60 km/h, not 5 m below its checkpoint;
// a second player car tolerated for 5 frames (a swap).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/explore/WriteTap.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace explore {

struct Violation {
  std::string rule;    // the rule's short name
  std::string detail;  // what was seen
};

class Watch : public sky::EngineSystem {
 public:
  // Carried over a relaunch; it starts as a fresh save reads (every key 0).
  struct Memory {
    int cash = 0;
    std::map<std::string, int> progress;
    // Per (mode, level): the best time (ms) and medal rank seen so far.
    std::map<std::pair<int, int>, std::pair<int, int>> bests;
  };

  struct Rule;

  Watch(sky::Engine& engine, Memory& memory);
  ~Watch() override;

  void afterLateUpdate() override;
  void sceneLoaded() override;

  // The engine log, fed by the explorer's sink.
  void logged(sky::LogLevel level, std::string_view message);
  // The player cannot press anything while the app is in the background.
  void setBackground(bool background) { background_ = background; }
  // The journey moved the car into a trigger: a crash that follows is its
  // own, not the revive's.
  void carMoved() {
    reviveCheckAt_ = -1;
    movedDuringRevive_ = revivePending_;
  }

  const std::optional<Violation>& violation() const { return violation_; }
  void report(std::string rule, std::string detail);

  // The rules that run once the game has ended: the save's integrity.
  static std::optional<Violation> checkSaveFile(const std::string& path);

  static const std::vector<Rule>& rules();
  // What the rule of that short name says; empty for an unknown name.
  static std::string ruleText(std::string_view name);

  // State the frame rules read, refreshed once a frame.
  struct Frame {
    std::string scene;
    std::string runState;  // empty outside "GamePlay"
    int playerCars = 0;
    int outcomePopups = 0;
    bool revivePending = false;  // a granted revive waits to put the car back
    int cash = 0;
    bool driving = false;
    bool pressable = false;  // refreshed every few frames
    double unscaledTime = 0;
    double gameTime = 0;
  };

 private:
  friend struct RuleChecks;
  sky::Engine& engine_;
  Memory& memory_;
  // Each write of the cash since the last frame's check, with the scene it
  // was made in: the cash rule judges every payment on its own.
  struct CashWrite {
    int value;
    std::string scene;
  };
  std::vector<CashWrite> cashWrites_;
  WriteTap tap_;
  Frame now_;
  std::optional<Violation> violation_;
  bool background_ = false;
  long long frames_ = 0;
  double lastNotStuck_ = 0;
  int extraCarFrames_ = 0;
  // This run of "GamePlay".
  bool fromVideo_ = false;
  std::map<std::string, int> runStartProgress_;
  int reward_ = 0;     // the level reward paid this run, 0 before
  bool doubled_ = false;
  // The last run's reward not yet doubled: its doubling video, granted after
  // the player left the run, still pays (once) in the next scene.
  int lateDoubling_ = 0;
  bool revivePending_ = false;
  bool movedDuringRevive_ = false;
  double reviveCheckAt_ = -1;  // game time of the pending revive check
  float reviveY_ = 0;
  std::vector<std::string> logProblems_;
  // The best time (ms) whose ghost was last checked, per (mode, level).
  std::map<std::pair<int, int>, int> ghostsChecked_;
};

}  // namespace explore
