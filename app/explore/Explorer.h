#pragma once
// The journey explorer: from a fresh save it plays random player journeys
// through the whole game, headless, and has a Watch referee every frame.
// Every step it takes is console lines, so the log of those lines is the
// script that replays the journey. One extra line, `relaunch`, is its own:
// the game quits and starts again on the same save (the process-wide
// statics are put back to their start-of-program values, as a new process
// would have them).
//
//   skystunt --explore [--seed N] [--minutes M] [--steps N] [--out FILE] [--verbose]
//                      [--no-shrink] [--shrink-minutes M]
//   skystunt --explore --replay FILE [--seed N] [--shrink] [--out FILE]
//
// A broken rule is shrunk before it is printed: steps (then single lines)
// are dropped while the replay still breaks the same rule the same way (its
// message alike but for the numbers), for at most
// --shrink-minutes of wall time.
//
// Without --steps the exploration runs for --minutes (default 1) of wall
// time; with --steps the step count is its only limit, and a --minutes given
// as well is a bound that a run must not reach: one that stops short of its
// steps fails and says so (the same seed and steps play the same journey on
// every machine, a time budget would not).
//
// A replay is strict (app/explore/ReplayCheck.h): a console error, a refused
// press or an unknown path breaks the rule "as-written" unless an `expect`
// line names it, and `expect` lines state the moment the journey must reach.
// An exploration writes `expect error ...` before each of its own lines that
// failed (a drive with no such trigger ahead), so its scripts replay strictly.
//
// --out FILE receives the journey as a script whatever the outcome.
//
// Exit status: 0 no rule broken, 1 a rule broken (the seed, the rule and the
// script are printed), 2 bad arguments or a journey
// that cannot be read, 3 the steps were not all played within --minutes.
//
// Tunables: the weights of the action table (Explorer.cpp); waits of 0.3 to
// 4 s between actions, key holds of 0.3 to 3 s, autopilot stretches of 2 to
// 10 s, the occasional long idle of 20 to 35 s.
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/explore/ReplayCheck.h"
#include "app/explore/Watch.h"

namespace rig {
class HeadlessGame;
}

namespace explore {

struct Settings {
  std::uint64_t seed = 1;
  double minutes = 0;    // wall-clock budget; 0: none given (1 minute unless --steps is)
  long maxSteps = -1;    // step budget; -1: none
  std::string replayFile;
  std::string outFile;
  bool verbose = false;  // print each line as it runs
  // After a broken rule, cut the journey down to the steps it needs.
  bool shrink = true;          // explorations
  bool shrinkReplay = false;   // replays (--shrink)
  double shrinkMinutes = 2;
};

// Parses the arguments after --explore; an error message or "".
std::string parseSettings(int argc, char** argv, Settings& out);
std::string usage();

class Explorer {
 public:
  explicit Explorer(Settings settings, std::ostream& out);
  ~Explorer();

  // Explores (or replays); returns the exit status.
  int run();

 private:
  struct Probe;
  Probe probe();
  std::vector<std::string> pickStep(const Probe& p);
  void launch();
  void shutDown();
  // Runs one line (a console command or `relaunch`) and records it.
  void runLine(const std::string& line);
  bool broken() const { return violation_ || (watch_ && watch_->violation()); }
  // Runs `lines` in order until a rule breaks; the game is shut down after.
  void replayLines(const std::vector<std::string>& lines);
  // Drops steps of the recorded journey while a fresh replay still breaks
  // the same rule the same way; leaves the shortest found in journey_ and
  // violation_.
  void shrink();
  int finish(bool replaying);
  void logged(sky::LogLevel level, std::string_view message);

  Settings settings_;
  std::ostream& out_;
  std::mt19937_64 rng_;
  std::string dataDir_;
  Watch::Memory memory_;
  std::unique_ptr<rig::HeadlessGame> game_;
  Watch* watch_ = nullptr;
  std::optional<ReplayCheck> check_;  // replays only
  std::optional<Violation> violation_;  // also what the log said while no game ran
  // The lines run so far, grouped by the step that chose them.
  std::vector<std::vector<std::string>> journey_;
  std::size_t shrunkFrom_ = 0;  // lines of the journey before shrinking; 0: not shrunk
  std::map<std::string, int> pressed_;  // presses per control path, to favour the untried ones
  long steps_ = 0;
  bool outOfTime_ = false;  // the wall-clock budget ended the exploration before its --steps
  sky::LogSink previousSink_;
  long long frames_ = 0;
  std::chrono::steady_clock::time_point started_;
};

// Entry point of `skystunt --explore ...`.
int main(int argc, char** argv);

}  // namespace explore
