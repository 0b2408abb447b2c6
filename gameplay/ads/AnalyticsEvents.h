#pragma once
// The game's analytics events: their names, built from literal pieces and
// plain decimal numbers, their parameters, and the senders the level, menu
// and garage code call. n is a level number counted from 1 (the mode's
// level index + 1), m a car number counted from 1 ("SelectedCar" + 1), k the
// 0-based level index as the level grid passes it. Mode codes are
// MenuManager's: 1 free, 2 classic, 3 timer, 4 multiplayer; "level_" carries
// the code as its decimal text.
//
// Every sender goes through All_AdsManager (offline: dropped, not queued),
// except the menu's play click, which goes straight to the analytics SDK.
// The callers decide when: a win is reported only the first time a level is
// won and not when it was opened by a video; a fail when the revive is
// declined.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AnalyticsEvent.h"

namespace analyticsEvents {

inline constexpr int kModeFree = 1;
inline constexpr int kModeClassic = 2;
inline constexpr int kModeTimer = 3;
inline constexpr int kModeMultiplayer = 4;
// "free", "classic", "timer", "multiplayer"; "mode <code>" for others.
std::string modeName(int mode);

inline constexpr std::string_view kLevelEvent = "level_";
inline constexpr std::string_view kGarageCarSelected = "car_selected";
inline constexpr std::string_view kMenuPlayClick = "menu_play_click";
inline constexpr std::string_view kButtonClicked = "Button Clicked";

// Empty for a mode that has no such event (free mode everywhere, the
// multiplayer race for starts).
std::string levelStartedName(int mode, int levelNumber);
std::string levelWinName(int mode, int levelNumber);
std::string levelFailName(int mode, int levelNumber);
std::string carSelectedName(int carNumber);
// The level grid's screen name of a mode, "" for free mode.
std::string_view levelSelectionScreen(int mode);

// "level_": level_status, level_number (int), mode_name, car_fuel (int).
std::vector<sky::AnalyticsParameter> levelParams(std::string_view status, int levelNumber, std::string_view mode,
                                                 int runClock);
// button + "_click": button_name, screen_name, context "Button Clicked".
std::string clickName(std::string_view button);
std::vector<sky::AnalyticsParameter> clickParams(std::string_view button, std::string_view screen);

// Senders.
void logLevelStarted(int mode, int levelIndex, int carIndex);
void logLevelWon(int mode, int levelIndex, int runClock);
void logLevelFailed(int mode, int levelIndex, int runClock);
void logGarageCarSelected();
void logLevelChosen(int mode, int levelIndex);
void logMenuPlayClick();

// Reading events back (the analytics report): the mode and level number of
// a started event.
struct LevelKey {
  int mode = 0;
  int levelNumber = 0;
};
std::optional<LevelKey> parseLevelStarted(std::string_view name);

}  // namespace analyticsEvents
