/*
 * Turns mode codes and level or car indices into event names and parameter lists, and sends them
 * through All_AdsManager. The per-mode name pieces sit in one table behind namesOf, which also
 * decides whether a mode has events at all: the level name builders return an empty string where
 * it has none, and viaOrchestrator drops empty names. parseLevelStarted reads started names back
 * with the same prefixes, so builder and parser must change together.
 */
#include "ads/AnalyticsEvents.h"

#include <charconv>

#include "ads/AdsShared.h"
#include "ads/All_AdsManager.h"

namespace analyticsEvents {

namespace {

std::string numbered(std::string_view prefix, int number, std::string_view suffix) {
  std::string s(prefix);
  s += std::to_string(number);
  s += suffix;
  return s;
}

// Per mode: started prefix, win prefix, fail prefix (the multiplayer fail
// event has no underscore before n), grid screen.
struct ModeNames {
  // Null marks a mode without a start event. levelStartedName tests it before calling numbered,
  // because making a string_view from a null pointer is undefined behaviour.
  const char* started;
  const char* win;
  const char* fail;
  const char* screen;
};
// Null for free mode and for unknown codes, so callers test the result before use. The rows are
// function-local statics, so the returned pointer stays valid after the call.
const ModeNames* namesOf(int mode) {
  static const ModeNames classic{"lvl_classic_", "lvl_classic_", "lvl_classic_", "levelselectiontl"};
  // Starts are spelled differently from results: level 3 gives "lvl_timer_3_started" but
  // "lvl_time_3_win" and "lvl_time_3_fail".
  static const ModeNames timer{"lvl_timer_", "lvl_time_", "lvl_time_", "levelselectiontimer"};
  static const ModeNames multiplayer{nullptr, "lvl_multiplayer_", "lvl_multiplayer", "levelselectionmultiplayer"};
  switch (mode) {
    case kModeClassic: return &classic;
    case kModeTimer: return &timer;
    case kModeMultiplayer: return &multiplayer;
    default: return nullptr;
  }
}

void viaOrchestrator(const std::string& name) {
  if (All_AdsManager* m = All_AdsManager::Instance.get(); m && !name.empty()) m->LogEvent(name);
}

}  // namespace

std::string modeName(int mode) {
  switch (mode) {
    case kModeFree: return "free";
    case kModeClassic: return "classic";
    case kModeTimer: return "timer";
    case kModeMultiplayer: return "multiplayer";
    default: return "mode " + std::to_string(mode);
  }
}

std::string levelStartedName(int mode, int levelNumber) {
  const ModeNames* n = namesOf(mode);
  return n && n->started ? numbered(n->started, levelNumber, "_started") : std::string();
}

std::string levelWinName(int mode, int levelNumber) {
  const ModeNames* n = namesOf(mode);
  return n ? numbered(n->win, levelNumber, "_win") : std::string();
}

std::string levelFailName(int mode, int levelNumber) {
  const ModeNames* n = namesOf(mode);
  return n ? numbered(n->fail, levelNumber, "_fail") : std::string();
}

std::string carSelectedName(int carNumber) { return numbered("car_", carNumber, "_selected"); }

std::string_view levelSelectionScreen(int mode) {
  const ModeNames* n = namesOf(mode);
  // Both results point at string literals, so the view outlives the call.
  return n ? n->screen : "";
}

std::vector<sky::AnalyticsParameter> levelParams(std::string_view status, int levelNumber, std::string_view mode,
                                                 int runClock) {
  // Texts are copied into owned strings, so the list may outlive the views passed in, and numbers
  // are widened to 64-bit integers.
  return {{"level_status", std::string(status)},
          {"level_number", std::int64_t{levelNumber}},
          {"mode_name", std::string(mode)},
          {"car_fuel", std::int64_t{runClock}}};
}

std::string clickName(std::string_view button) { return std::string(button) + "_click"; }

std::vector<sky::AnalyticsParameter> clickParams(std::string_view button, std::string_view screen) {
  return {{"button_name", std::string(button)},
          {"screen_name", std::string(screen)},
          {"context", std::string(kButtonClicked)}};
}

// The two events are independent: classic with level index 4 and car index 0 sends
// "lvl_classic_5_started" and then "car_1_selected", while multiplayer, having no start name,
// sends only the car event.
void logLevelStarted(int mode, int levelIndex, int carIndex) {
  viaOrchestrator(levelStartedName(mode, levelIndex + 1));
  viaOrchestrator(carSelectedName(carIndex + 1));
}

void logLevelWon(int mode, int levelIndex, int runClock) {
  All_AdsManager* m = All_AdsManager::Instance.get();
  // The mode is tested before either send, because these calls bypass viaOrchestrator and its
  // empty-name check; free mode therefore sends neither event.
  if (!m || !namesOf(mode)) return;
  m->LogEvent(levelWinName(mode, levelIndex + 1));
  m->LogEvent_Level("win", levelIndex + 1, std::to_string(mode), runClock);
}

void logLevelFailed(int mode, int levelIndex, int runClock) {
  All_AdsManager* m = All_AdsManager::Instance.get();
  if (!m || !namesOf(mode)) return;
  m->LogEvent(levelFailName(mode, levelIndex + 1));
  m->LogEvent_Level("fail", levelIndex + 1, std::to_string(mode), runClock);
}

void logGarageCarSelected() { viaOrchestrator(std::string(kGarageCarSelected)); }

void logLevelChosen(int mode, int levelIndex) {
  All_AdsManager* m = All_AdsManager::Instance.get();
  if (!m || !namesOf(mode)) return;
  m->LogEvent_levelselectionpanel(std::to_string(levelIndex), std::string(levelSelectionScreen(mode)));
}

void logMenuPlayClick() {
  // Straight to the SDK, online or not.
  adsGuard([] { adsSdk().analytics().logEvent(kMenuPlayClick); }, false);
}

// Tries the two modes that have a started prefix. "lvl_timer_12_started" misses the classic
// prefix, matches the timer one, leaves "12" and gives mode 3, level 12.
std::optional<LevelKey> parseLevelStarted(std::string_view name) {
  for (int mode : {kModeClassic, kModeTimer}) {
    const std::string_view prefix = namesOf(mode)->started;
    constexpr std::string_view suffix = "_started";
    // The length test must come first: it leaves at least one character between prefix and suffix,
    // so the suffix position cannot wrap below zero and digits[0] below exists.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
      continue;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Accepts only text that to_string would write for a positive int: "12a" stops early, "-3" and
    // "0" are below 1, "07" has a leading zero, and an overflowing number sets ec. Returning at
    // once is enough, since no name can start with both prefixes.
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || digits[0] == '0') return std::nullopt;
    return LevelKey{mode, n};
  }
  return std::nullopt;
}

}  // namespace analyticsEvents
