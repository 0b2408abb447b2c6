/*
 * Plays the headless game as a seeded random player, or replays a script, and stops at the first
 * broken rule. Exploring loops over probe(), pickStep() and runLine(); a replay goes through
 * replayLines(). Both end in finish(), which reports, may shrink the failing journey and writes it
 * out as a script. runLine() records what it runs in journey_, so the journey is itself the
 * script. violation_ keeps the first failure found while playing, whether it came from the log,
 * the Watch inside the engine, the replay check or the save file.
 */
#include "app/explore/Explorer.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Scripts/PlayerCar.h"
#include "ads/All_AdsManager.h"
#include "app/console/PressableButtons.h"
#include "platform/core/Bindings.h"
#include "platform/core/FieldTraits.h"
#include "platform/sdk/SdkServices.h"
#include "shell/SceneNames.h"
#include "app/rig/HeadlessGame.h"

namespace explore {

namespace {

constexpr const char* kRelaunch = "relaunch";

// A console word in double quotes; a quote or backslash in it is escaped.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A full-screen ad covers the game as on the phone (and takes every pointer
// event in the window): the controls and the car under it are out of reach.
bool adOnScreen(sky::Engine& e) { return sky::SdkServices::of(e).ads().presentedAd() != nullptr; }

// One decimal is enough for an exact replay, because the game is given this same text during the
// exploration too.
std::string secondsText(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", s);
  return buf;
}

// True only if the whole text is a number: "12x" and "" fail. strtod also takes "nan", "inf" and
// hex, so callers test the range themselves. `out` is written even on failure.
bool readNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// Every settable bound static with its text as the program started: a
// relaunch puts them back, as a new process would have them.
const std::vector<std::pair<const sky::FieldInfo*, std::string>>& startStatics() {
  // Filled once, on the first call, so that call has to come before any game has run; the Explorer
  // constructor makes it.
  static const std::vector<std::pair<const sky::FieldInfo*, std::string>> statics = [] {
    std::vector<std::pair<const sky::FieldInfo*, std::string>> all;
    for (const sky::TypeInfo* t : sky::TypeRegistry::global().all())
      for (const sky::FieldInfo& f : t->fields())
        if (f.isStatic) {
          const sky::FieldBox box = f.box(nullptr);
          // A static whose box cannot parse text is left out, as launch() could not put it back.
          if (box.parse) all.emplace_back(&f, box.text());
        }
    return all;
  }();
  return statics;
}

// A violation's message with its numbers blanked: two replays break a rule
// "the same way" when these agree (same state, same kind of fault; speeds,
// heights and times may differ).
std::string shape(const Violation& v) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const std::string& d = v.detail;
  std::string out = v.rule + ": ";
  for (std::size_t i = 0; i < d.size();) {
    // A sign or point belongs to a number only with a digit right after it, so "speed -12.5 at 3"
    // becomes "speed # at #" while "drive-in" keeps its hyphen.
    const bool number = digit(d[i]) || ((d[i] == '-' || d[i] == '.') && i + 1 < d.size() && digit(d[i + 1]));
    if (!number) {
      out += d[i++];
      continue;
    }
    out += '#';
    // Points are swallowed with the digits, so "1.2.3" is one mark, and so is a number together
    // with the full stop after it.
    for (++i; i < d.size() && (digit(d[i]) || d[i] == '.'); ++i) {
    }
  }
  return out;
}

std::vector<std::string> flatten(const std::vector<std::vector<std::string>>& steps) {
  std::vector<std::string> lines;
  for (const auto& step : steps) lines.insert(lines.end(), step.begin(), step.end());
  return lines;
}

}  // namespace

std::string usage() {
  return "usage: skystunt --explore [--seed N] [--minutes M] [--steps N] [--out FILE] [--verbose]\n"
         "                          [--no-shrink] [--shrink-minutes M]\n"
         "       skystunt --explore --replay FILE [--seed N] [--shrink] [--out FILE] [--verbose]\n"
         "Plays random journeys from a fresh save and checks the game's rules after every frame; on a broken rule it\n"
         "prints the seed, the rule and a console script that replays the journey (exit status 1).\n"
         "With --steps the step count is the only limit; given --minutes as well, a run that stops short of its\n"
         "steps fails (exit status 3). A replay fails on a console error, a refused press or an unknown path that\n"
         "no `expect` line names, and on an `expect` line that does not hold:\n"
         "  expect scene NAME | run status STATE | pref KEY VALUE | get REF VALUE | active REF true|false\n"
         "  expect text REF TEXT | pressable PATH | refused PATH (the next line's press) | error TEXT (the next line's)\n";
}

// Returns an empty string on success, else the complaint. It starts at argument 2, after the
// program name and --explore. Options without a value are tested first, so that the check for a
// missing value can cover the rest. Settings read before an error stay changed.
std::string parseSettings(int argc, char** argv, Settings& s) {
  bool seedGiven = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    double v = 0;
    if (a == "--verbose") {
      s.verbose = true;
    } else if (a == "--no-shrink") {
      s.shrink = false;
    } else if (a == "--shrink") {
      s.shrinkReplay = true;
    } else if (!hasValue) {
      return a == "--seed" || a == "--minutes" || a == "--steps" || a == "--replay" || a == "--out" ||
                     a == "--shrink-minutes"
                 ? a + " needs a value"
                 : "unexpected argument '" + a + "'";
    } else if (a == "--seed") {
      const std::string t = argv[++i];
      // The digits-only test is needed on top of readNumber: "1e3" passes as a number, but stoull
      // would read it as 1.
      if (!readNumber(t, v) || v < 0 || t.find_first_not_of("0123456789") != std::string::npos)
        return "--seed needs a non-negative integer, not '" + t + "'";
      s.seed = std::stoull(t);
      seedGiven = true;
    } else if (a == "--minutes") {
      const std::string t = argv[++i];
      // Written as !(v > 0) so that "nan", which compares false with everything, is refused too.
      if (!readNumber(t, v) || !(v > 0)) return "--minutes needs a positive number, not '" + t + "'";
      s.minutes = v;
    } else if (a == "--steps") {
      const std::string t = argv[++i];
      // The cast drops the fraction, so 2.5 becomes 2, differs from itself and is refused.
      if (!readNumber(t, v) || v < 1 || v != static_cast<long>(v)) return "--steps needs a positive integer";
      s.maxSteps = static_cast<long>(v);
    } else if (a == "--shrink-minutes") {
      const std::string t = argv[++i];
      // Zero is allowed: shrink() then confirms the failure and joins the waits but tries no
      // removals.
      if (!readNumber(t, v) || !(v >= 0)) return "--shrink-minutes needs a number of minutes, not '" + t + "'";
      s.shrinkMinutes = v;
    } else if (a == "--replay") {
      s.replayFile = argv[++i];
    } else if (a == "--out") {
      s.outFile = argv[++i];
    } else {
      return "unexpected argument '" + a + "'";
    }
  }
  // A replay takes its seed from the script's header unless one is given.
  if (!s.replayFile.empty() && !seedGiven) {
    // Only the comment lines at the very top are read; the first other line, even a blank one,
    // ends the search. A file that cannot be opened leaves the seed alone, and run() reports it.
    std::ifstream in(s.replayFile);
    std::string line;
    while (std::getline(in, line) && line.rfind('#', 0) == 0)
      if (line.rfind("# seed ", 0) == 0) s.seed = std::strtoull(line.c_str() + 7, nullptr, 10);
  }
  return {};
}

// What the player has in front of them now.
struct Explorer::Probe {
  std::string scene;
  std::vector<console::PressableButton> buttons;
  bool car = false;
  bool quitRequested = false;
  bool adOnScreen = false;
};

Explorer::Explorer(Settings settings, std::ostream& out)
    : settings_(std::move(settings)), out_(out), rng_(settings_.seed) {
  // Taken before any launch, since a running game changes these statics.
  startStatics();
  std::string pattern = (std::filesystem::temp_directory_path() / "skystunt-explore-XXXXXX").string();
  // mkdtemp fills in the X's in place. If it fails, dataDir_ stays empty and run() gives up with
  // status 2.
  if (::mkdtemp(pattern.data()) != nullptr) dataDir_ = pattern;
  // The sink is shared by the process. shrink() creates further Explorers inside this one, so each
  // saves the sink it found and its destructor puts that back.
  previousSink_ = sky::setLogSink([this](sky::LogLevel level, std::string_view message) { logged(level, message); });
}

Explorer::~Explorer() {
  // The game goes first, while its data directory and this log sink still exist.
  shutDown();
  sky::setLogSink(previousSink_);
  if (!dataDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
}

void Explorer::logged(sky::LogLevel level, std::string_view message) {
  if (settings_.verbose) std::cerr << message << '\n';
  // With a Watch in place the message is its to judge. While a game is starting or being destroyed
  // there is none, and an error then becomes a violation here.
  if (watch_) {
    watch_->logged(level, message);
  } else if (level == sky::LogLevel::Error && !violation_) {
    violation_ = Violation{"clean-log", std::string(message)};
  }
}

void Explorer::launch() {
  // The statics go back before the game is built, so that its start-up sees them as a new process
  // would.
  for (const auto& [field, text] : startStatics()) {
    const sky::FieldBox box = field->box(nullptr);
    box.parse(box.ptr, text);
  }
  // Not bound (a bound field cannot hold "not asked yet"), yet process-wide:
  // a new process has not started the ad SDK.
  All_AdsManager::_isInitialized.reset();
  // Each launch uses the same directory and seed, so a relaunch finds the save of the game before.
  // The engine owns the Watch and watch_ only points to it, while memory_ belongs to the Explorer
  // and carries over from one game to the next.
  game_ = std::make_unique<rig::HeadlessGame>(dataDir_, settings_.seed, std::vector<std::string>{},
                                              [this](sky::Engine& e) { watch_ = &e.addSystem<Watch>(e, memory_); });
}

void Explorer::shutDown() {
  // Makes a second call harmless: finish() and the destructor call this again after the game has
  // closed.
  if (!game_) return;
  // The game closes after one more frame, so the rules see what the last
  // line did.
  if (!broken()) game_->tick();
  // Has to be read before the reset below, which destroys the Watch along with the engine.
  if (watch_ && watch_->violation() && !violation_) violation_ = watch_->violation();
  // Each engine counts its own frames, so the total is added up across relaunches.
  frames_ += game_->engine().time().frameCount;
  // Cleared before the game is destroyed, so that messages logged on the way down do not reach a
  // dead Watch.
  watch_ = nullptr;
  game_.reset();
}

void Explorer::runLine(const std::string& line) {
  if (journey_.empty()) journey_.emplace_back();
  // Recorded before it runs, so a line that breaks a rule is in the journey.
  journey_.back().push_back(line);
  if (settings_.verbose) out_ << "> " << line << '\n';
  // check_ exists only in a replay. An `expect` line is settled here and never reaches the
  // console.
  if (check_ && ReplayCheck::isExpect(line)) {
    if (auto v = check_->expect(line, *game_); v && !violation_) violation_ = v;
    return;
  }
  // Not a console command: the Explorer closes the game and starts a new one on the same save.
  if (line == kRelaunch) {
    shutDown();
    launch();
    if (check_)
      if (auto v = check_->judge(line, {}, false); v && !violation_) violation_ = v;
    return;
  }
  // A press recorded under an ad (an older journey's) reaches the ad, not the game.
  const bool underAd = line.rfind("press ", 0) == 0 && adOnScreen(game_->engine());
  std::string errors;
  if (underAd) {
    if (settings_.verbose) out_ << "(under a full-screen ad: no press)\n";
  } else {
    // Before the line runs: a drive plays frames, and the rules see the car
    // enter its trigger during them.
    if (watch_ && line.rfind("drive ", 0) == 0) watch_->carMoved();
    // Errors are taken right after the line, so they are charged to it and not to a later one.
    const std::string printed = game_->run(line);
    errors = game_->takeErrors();
    if (settings_.verbose) out_ << printed << errors;
    if (watch_ && line.rfind("app ", 0) == 0) watch_->setBackground(line == "app background");
  }
  if (check_) {
    if (auto v = check_->judge(line, errors, underAd); v && !violation_) violation_ = v;
  } else if (!errors.empty()) {
    // The exploration's own line failed (no such trigger ahead): its script
    // says so, so that a replay of it can be strict.
    const std::string first = errors.substr(0, errors.find('\n'));
    const std::string text = first.rfind("error: ", 0) == 0 ? first.substr(7) : first;
    auto& step = journey_.back();
    // The failed line is already last in its step, so the expectation goes in just before it: a
    // step {"drive Gold"} becomes {"expect error ...", "drive Gold"}, the order a replay needs.
    step.insert(step.end() - 1, "expect error " + quoted(text));
  }
}

Explorer::Probe Explorer::probe() {
  Probe p;
  sky::Engine& e = game_->engine();
  p.scene = e.activeSceneName();
  p.quitRequested = e.quitRequested();
  // The car is looked up in the gameplay scene alone; in other scenes `car` stays false.
  if (p.scene == scenes::GamePlay) {
    p.car = PlayerCar::instance.get() != nullptr;
  }
  p.adOnScreen = adOnScreen(e);
  // Under an ad the list stays empty, which takes presses out of the draw in pickStep().
  if (!p.adOnScreen) p.buttons = console::pressableButtons(e);
  return p;
}

namespace {

enum class Kind { Press, Wait, Keys, Autopilot, DriveTo, AdOutcome, AdFill, Network, Background, LongIdle, Relaunch };

// One action a player may take, and how often the explorer takes it in the
// menus and in a level run (relative weights; 0: never there).
struct ActionKind {
  Kind kind;
  int menuWeight;
  int runWeight;
  bool needsCar;
};

// The menu weights add up to 82 and the run weights to 95, so a press is chosen about 73 % of the
// time in menus and 29 % in a run with a car.
constexpr ActionKind kActions[] = {
    {Kind::Press, 60, 28, false},       // any control on screen
    {Kind::Wait, 10, 10, false},
    {Kind::Keys, 0, 24, true},          // throttle or brake, maybe steering or the handbrake
    {Kind::Autopilot, 0, 12, true},     // a stretch of the computer driver
    {Kind::DriveTo, 0, 6, true},        // straight into the next trigger of a kind
    {Kind::AdOutcome, 4, 6, false},     // what the player does with the next full-screen ad
    {Kind::AdFill, 2, 3, false},        // an ad format finds an ad, or no fill
    {Kind::Network, 2, 2, false},
    {Kind::Background, 2, 2, false},    // the app to the background and back
    {Kind::LongIdle, 1, 1, false},
    {Kind::Relaunch, 1, 1, false},      // quit and start again on the same save
};

constexpr const char* kTriggerTags[] = {"Savepoint", "Gold", "SurfaceBoster", "finishlinetrig", "Crash", "WaterTriggerF"};
// The empty entry means no steering, one time in four.
constexpr const char* kSteerKeys[] = {"", "Left", "Right", "Space"};
// The draw is even over the entries, so the doubled "earn" comes up half the time; "lan" below
// works the same way.
constexpr const char* kOutcomes[] = {"earn", "earn", "close", "click"};
constexpr const char* kFillFormats[] = {"rewarded", "interstitial", "rewardedinterstitial", "appopen"};
constexpr const char* kNetworks[] = {"lan", "lan", "carrier", "offline"};

}  // namespace

std::vector<std::string> Explorer::pickStep(const Probe& p) {
  // Once the game has asked to quit, starting again is the only step left.
  if (p.quitRequested) return {kRelaunch};
  const bool inRun = p.scene == scenes::GamePlay;
  std::vector<int> weights;
  for (const ActionKind& a : kActions) {
    // Actions that are impossible now get weight 0 instead of being skipped, because the drawn
    // index has to match kActions. Waiting keeps its weight of 10 everywhere, so the weights never
    // all become zero.
    int w = inRun ? a.runWeight : a.menuWeight;
    if (a.needsCar && (!p.car || p.adOnScreen)) w = 0;
    if (a.kind == Kind::Press && p.buttons.empty()) w = 0;
    weights.push_back(w);
  }
  std::discrete_distribution<int> pickKind(weights.begin(), weights.end());
  // Every draw goes through rng_, so the seed and what the game shows decide the journey.
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); };
  auto index = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); };
  auto wait = [&](double lo, double hi) { return "wait " + secondsText(uniform(lo, hi)); };
  switch (kActions[static_cast<std::size_t>(pickKind(rng_))].kind) {
    case Kind::Press: {
      // Controls pressed less often here are likelier: the walk spreads out
      // instead of circling the first menu.
      std::vector<double> w;
      // A control not pressed yet weighs 1 and one pressed three times 1 / 4, so the new one is
      // four times as likely. Reading pressed_ adds a zero entry for an unknown path.
      for (const auto& b : p.buttons) w.push_back(1.0 / (1 + pressed_[b.path]));
      std::discrete_distribution<std::size_t> pick(w.begin(), w.end());
      const std::string& path = p.buttons[pick(rng_)].path;
      ++pressed_[path];
      return {"press " + quoted(path), wait(0.3, 2.5)};
    }
    case Kind::Keys: {
      const std::string steer = kSteerKeys[index(std::size(kSteerKeys))];
      const std::string pedal = uniform(0, 1) < 0.85 ? "Up" : "Down";
      std::vector<std::string> lines = {"input key " + pedal + " down"};
      if (!steer.empty()) lines.push_back("input key " + steer + " down");
      lines.push_back(wait(0.3, 3));
      // Keys go up within the step that pressed them, so none is still held when the next step is
      // picked.
      if (!steer.empty()) lines.push_back("input key " + steer + " up");
      lines.push_back("input key " + pedal + " up");
      return lines;
    }
    case Kind::Autopilot: return {"autopilot on", wait(2, 10), "autopilot off"};
    case Kind::DriveTo: return {"drive " + std::string(kTriggerTags[index(std::size(kTriggerTags))]), wait(0.3, 3)};
    case Kind::AdOutcome: return {"ads next " + std::string(kOutcomes[index(std::size(kOutcomes))])};
    case Kind::AdFill:
      return {"ads fill " + std::string(kFillFormats[index(std::size(kFillFormats))]) +
              (uniform(0, 1) < 0.5 ? " off" : " on")};
    case Kind::Network: return {"net " + std::string(kNetworks[index(std::size(kNetworks))])};
    case Kind::Background: return {"app background", wait(0.5, 5), "app foreground"};
    case Kind::LongIdle: return {wait(20, 35)};
    case Kind::Relaunch: return {kRelaunch};
    case Kind::Wait: break;
  }
  return {wait(0.3, 4)};
}

// Each line becomes a step of its own, so steps_ counts lines here; shrink() relies on that when
// it cuts a candidate.
void Explorer::replayLines(const std::vector<std::string>& lines) {
  check_.emplace();
  launch();
  for (const std::string& line : lines) {
    // Tested before the next line, so steps_ includes the line that broke the rule.
    if (broken()) break;
    journey_.emplace_back();
    runLine(line);
    ++steps_;
  }
  // The game is closed before the last two checks, because closing plays a final frame and lets go
  // of the save file.
  shutDown();
  if (!violation_) violation_ = check_->atEnd();
  if (!violation_) violation_ = Watch::checkSaveFile((std::filesystem::path(dataDir_) / "prefs.sqlite3").string());
}

// Makes a failing journey shorter by leaving parts out and replaying the rest in a fresh Explorer
// with its own data directory. A shorter version counts only if it breaks the same rule with the
// same message apart from numbers. The time limit is checked between replays, so one under way is
// finished.
void Explorer::shrink() {
  const auto started = std::chrono::steady_clock::now();
  const auto budget = std::chrono::duration<double>(settings_.shrinkMinutes * 60);
  const std::string wanted = shape(*violation_);
  shrunkFrom_ = flatten(journey_).size();
  int replays = 0;
  // A candidate that still breaks `rule` replaces the journey, cut after
  // the line where it broke.
  auto stillBreaks = [&](const std::vector<std::vector<std::string>>& candidate) {
    ++replays;
    Settings quiet = settings_;
    quiet.verbose = false;
    std::ostringstream ignored;
    Explorer replay(quiet, ignored);
    replay.replayLines(flatten(candidate));
    if (!replay.violation_ || shape(*replay.violation_) != wanted) return false;
    std::vector<std::vector<std::string>> cut;
    std::size_t left = replay.steps_;
    for (const auto& step : candidate) {
      if (left == 0) break;
      cut.emplace_back(step.begin(), step.begin() + static_cast<long>(std::min(left, step.size())));
      left -= cut.back().size();
    }
    journey_ = std::move(cut);
    violation_ = replay.violation_;
    return true;
  };
  // The unchanged journey is replayed first: without a repeatable failure no removal would mean
  // anything. Success also drops what came after the break.
  if (!stillBreaks(journey_)) {
    out_ << "explore: a fresh replay of the journey breaks no rule or another one; not shrunk\n";
    // Zero also tells finish() that there is no shrinking to mention in the script.
    shrunkFrom_ = 0;
    return;
  }
  // Chunks of steps first, then single lines: remove a chunk, keep the
  // removal when the rule still breaks, halve the chunks when none can go.
  for (const bool byLine : {false, true}) {
    // Splits the surviving steps into single lines, so that lines inside a step can go too.
    if (byLine) {
      std::vector<std::vector<std::string>> lines;
      for (const std::string& line : flatten(journey_)) lines.push_back({line});
      journey_ = std::move(lines);
    }
    std::size_t parts = 2;
    while (journey_.size() >= 2 && std::chrono::steady_clock::now() - started < budget) {
      // Rounded up, so 10 steps in 4 parts make chunks of 3, 3, 3 and 1.
      const std::size_t chunk = (journey_.size() + parts - 1) / parts;
      bool removed = false;
      // Stops at the first removal that works, because stillBreaks() has then replaced journey_
      // and the old positions no longer fit.
      for (std::size_t from = 0; from < journey_.size() && !removed; from += chunk) {
        if (std::chrono::steady_clock::now() - started >= budget) break;
        std::vector<std::vector<std::string>> candidate(journey_.begin(), journey_.begin() + static_cast<long>(from));
        candidate.insert(candidate.end(), journey_.begin() + static_cast<long>(std::min(from + chunk, journey_.size())),
                         journey_.end());
        removed = stillBreaks(candidate);
      }
      if (removed) {
        // One part fewer keeps the chunk size about the same: 10 steps in 5 parts of 2 become 8
        // steps in 4 parts of 2.
        parts = std::max<std::size_t>(parts - 1, 2);
      } else if (chunk == 1) {
        // Single entries were tried and none could go, so smaller chunks are impossible.
        break;
      } else {
        // Capped at the journey's length, at which the chunk size is 1.
        parts = std::min(parts * 2, journey_.size());
      }
    }
  }
  // Runs of waits read better as one; kept only if the rule still breaks.
  std::vector<std::vector<std::string>> merged;
  double pending = 0;
  for (const std::string& line : flatten(journey_)) {
    double seconds = 0;
    // Waits in a row are summed and written before the next other line: "wait 1.0" and "wait 2.5"
    // become "wait 3.5".
    if (line.rfind("wait ", 0) == 0 && readNumber(line.substr(5), seconds)) {
      pending += seconds;
      continue;
    }
    if (pending > 0) merged.push_back({"wait " + secondsText(pending)});
    pending = 0;
    merged.push_back({line});
  }
  if (pending > 0) merged.push_back({"wait " + secondsText(pending)});
  // Tried only if something was joined. The result can be ignored, since stillBreaks() replaces
  // the journey itself when the rule still breaks.
  if (merged.size() < journey_.size()) stillBreaks(merged);
  out_ << "explore: shrunk the journey from " << shrunkFrom_ << " to " << flatten(journey_).size() << " lines in "
       << replays << " replays ("
       << secondsText(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()) << " s)\n";
}

// Returns the exit status: 2 when the run cannot start, otherwise what finish() decides.
int Explorer::run() {
  started_ = std::chrono::steady_clock::now();
  if (dataDir_.empty()) {
    out_ << "explore: cannot make a temporary data directory\n";
    return 2;
  }
  const bool replaying = !settings_.replayFile.empty();
  if (replaying) {
    std::ifstream in(settings_.replayFile);
    if (!in) {
      out_ << "explore: cannot read " << settings_.replayFile << '\n';
      return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // Indentation, blank lines and comments are dropped, so step numbers in the report count
      // only the lines that remain.
      const std::size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos && line[first] != '#') lines.push_back(line.substr(first));
    }
    // All `expect` lines are checked before the game starts, so a mistyped one gives status 2 and
    // is not taken for a broken rule.
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (ReplayCheck::isExpect(lines[i]))
        if (const std::string why = ReplayCheck::malformed(lines[i]); !why.empty()) {
          out_ << "explore: " << settings_.replayFile << ": `" << lines[i] << "`: " << why << '\n';
          return 2;
        }
    replayLines(lines);
    return finish(true);
  }
  launch();
  // With neither limit given the run lasts one minute; with steps alone this is 0, which switches
  // the clock off.
  const double minutes = settings_.minutes > 0 ? settings_.minutes : settings_.maxSteps < 0 ? 1 : 0;
  const auto budget = std::chrono::duration<double>(minutes * 60);
  while (settings_.maxSteps < 0 || steps_ < settings_.maxSteps) {
    // Looked at between steps only, so a step that has begun is played to its end.
    if (minutes > 0 && std::chrono::steady_clock::now() - started_ >= budget) break;
    const Probe p = probe();
    journey_.emplace_back();
    for (const std::string& line : pickStep(p)) {
      runLine(line);
      if (broken()) break;
    }
    ++steps_;
    if (broken()) break;
  }
  // True only when the clock ended a run that had a step count to reach; a broken rule takes
  // precedence.
  outOfTime_ = !broken() && settings_.maxSteps >= 0 && steps_ < settings_.maxSteps;
  shutDown();
  return finish(false);
}

int Explorer::finish(bool replaying) {
  shutDown();
  // A failure from play is kept; the save file is examined only when there is none.
  if (!violation_)
    if (auto broken = Watch::checkSaveFile((std::filesystem::path(dataDir_) / "prefs.sqlite3").string()))
      violation_ = broken;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  char figures[200];
  std::snprintf(figures, sizeof figures, "%ld steps, %lld frames in %.1f s (%.1f steps/s, %.0f frames/s)", steps_,
                frames_, wall, steps_ / std::max(wall, 1e-9), static_cast<double>(frames_) / std::max(wall, 1e-9));
  int status = 0;
  if (violation_) {
    out_ << "explore: seed " << settings_.seed << ": rule " << violation_->rule << " broken after step " << steps_
         << (replaying ? " of the replay" : "") << ": " << violation_->detail << "\n"
         << "explore: " << figures << "\n";
    // The report above describes the failure as first met. Shrinking may replace violation_ and
    // journey_, and the script below is written from the replacements.
    if (replaying ? settings_.shrinkReplay : settings_.shrink) shrink();
    status = 1;
  } else if (outOfTime_) {
    out_ << "explore: seed " << settings_.seed << ": stopped after " << steps_ << " of " << settings_.maxSteps
         << " steps: the " << settings_.minutes << "-minute budget ran out first, so this is not the journey of "
         << settings_.maxSteps << " steps (" << figures << ")\n";
    status = 3;
  } else {
    out_ << "explore: seed " << settings_.seed << ": " << figures << ", every rule held\n";
  }
  const std::vector<std::string> lines = flatten(journey_);
  std::ostringstream script;
  script << "# seed " << settings_.seed << "\n";
  if (violation_) {
    const std::string says =
        violation_->rule == ReplayCheck::kRule ? ReplayCheck::kSays : Watch::ruleText(violation_->rule);
    script << "# broken: " << violation_->rule << " (" << says << ")\n"
           << "# seen: " << violation_->detail << "\n"
           << (shrunkFrom_ ? "# shrunk from a journey of " + std::to_string(shrunkFrom_) + " lines\n" : "");
  } else {
    script << "# every rule held" << (outOfTime_ ? " in the steps played before the time budget ran out" : "")
           << "\n";
  }
  script << "# replay: skystunt --explore --replay FILE"
         // The headless runner knows neither `relaunch` nor `expect`.
         << (std::none_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l == kRelaunch || ReplayCheck::isExpect(l); })
                 ? "  (or skystunt --headless --seed " + std::to_string(settings_.seed) + " --script FILE)"
                 : "")
         << "\n";
  for (const std::string& line : lines) script << line << '\n';
  // A replay that was not shrunk is not printed, as the user already has that script.
  if (violation_ && (!replaying || shrunkFrom_)) out_ << "explore: the journey, as a console script:\n" << script.str();
  if (!settings_.outFile.empty()) {
    std::ofstream f(settings_.outFile);
    f << script.str();
    // A script that cannot be written is reported but does not change the exit status.
    if (!f) out_ << "explore: cannot write " << settings_.outFile << '\n';
  }
  return status;
}

int main(int argc, char** argv) {
  Settings settings;
  if (std::string error = parseSettings(argc, argv, settings); !error.empty()) {
    std::cerr << "error: " << error << "\n" << usage();
    return 2;
  }
  // Flushes after each output, so progress already printed survives if the game crashes.
  std::cout.setf(std::ios::unitbuf);
  Explorer explorer(settings, std::cout);
  return explorer.run();
}

}  // namespace explore
