#pragma once
// The records of one level run, beside the run controller: it watches the
// run (never changing it) and keeps the run's time, the best time and medal
// of the level, the ghost of the best run, and the last run for its replay.
//
// The run clock counts physics steps while the car can be driven: from the
// first frame of driving to the finish contact, through the fall of a crash
// but not while an outcome popup is open, nor during the revive dialog.
// HUD respawns and revives count (a respawn only ever takes the car back
// to an earlier checkpoint, so it costs time and never gains it); each one
// is counted and shown as "+N" beside the time. A run opened by a video
// counts like any other.
//
// In the park, where there is no finish line, a lap is a run: it ends when
// the car comes back within 12 m of where it started driving after having
// been 100 m away, and the next lap starts at once.
//
// Tunables: a car moved farther than 6 m in one step was respawned; the
// ghost choice is the saved int "recordsGhost" (0 off, 1 my best,
// 2 author); the ghost starts with the player's first driving step.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/record/RunRecording.h"
#include "platform/ui/Text.h"
#include "records/Medals.h"

class GhostCar;

class RunRecords : public sky::Component {
 public:
  static inline sky::Ref<RunRecords> instance;
  // The last run played in this process (car and moving obstacles), for
  // WATCH REPLAY and `replay save`.
  static inline sky::RunRecording lastRun;
  static inline bool hasLastRun = false;

  static constexpr const char* kGhostKey = "recordsGhost";
  static constexpr float kRespawnJump = 6.0f;  // m in one step
  static constexpr float kLapHome = 12.0f, kLapAway = 100.0f;  // m from the lap's start

  // Filled before the run (objective panel).
  sky::Ref<sky::Text> medalTimesText, bestTimeText;
  // Filled at the finish (complete popup and win panel).
  std::vector<sky::Ref<sky::Text>> resultTexts, gapTexts;

  int mode = 0;
  int level = 0;
  // This run: its clock (steps, ms) and its respawns.
  int clockSteps = 0;
  int runMs = 0;
  int respawns = 0;
  bool finished = false;
  int laps = 0;  // runs finished in this level run (park laps; 0 or 1 elsewhere)
  bool newBest = false;
  int medal = 0;      // rank of this run's medal
  int previousMs = 0;  // the best before this run, 0 for none
  std::string ghostMessage;  // why a kept ghost was not shown (damaged), or ""

  // Text for the objective panel and the result lines.
  std::string medalTimesLine() const;
  std::string bestLine() const;
  static std::string timeWithMarks(int ms, int respawns);

  std::vector<sky::Ref<GhostCar>> ghosts;
  // Spawns the ghost of a choice (1 my best, 2 author); null when there is
  // none for this level or the kept one is damaged (then dropped, and
  // ghostMessage says so).
  GhostCar* spawnGhost(int choice);

 protected:
  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  void beginRecording();
  void startRecorder();
  bool parkLapDone();
  void finishRun();
  void keepLastRun(int finishMs);
  void fillResult();
  void logRecordEvent(const std::string& what);
  std::string eventWord() const;

  bool started_ = false;
  bool lapAway_ = false;
  int carIndex_ = 0;
  bool outcomeSeen_ = false;
  sky::Ref<sky::Object> car_;
  std::vector<std::string> pendingEvents_;
};
