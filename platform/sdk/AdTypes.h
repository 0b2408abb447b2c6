#pragma once
// Plain values of the ad SDK stand-in: formats, banner sizes and positions,
// requests, errors, paid values, rewards, the start-up status, app states and
// the per-format simulation settings.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

enum class AdFormat { Banner, MediumRectangle, AdaptiveBanner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdFormatCount = 7;

// Console names: banner, rect, adaptive, interstitial, rewarded,
// rewardedinterstitial, appopen.
const char* adFormatName(AdFormat format);
bool parseAdFormat(std::string_view text, AdFormat& out);
bool isBannerFormat(AdFormat format);
bool isRewardedFormat(AdFormat format);

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* adPositionName(AdPosition position);  // "top", "bottom-left", ...

// Banner size in density-independent pixels, and which banner format it is
// (the format's fill and latency settings apply to the view).
struct AdSize {
  int width = 320;
  int height = 50;
  AdFormat format = AdFormat::Banner;
  static AdSize banner() { return {320, 50, AdFormat::Banner}; }
  static AdSize mediumRectangle() { return {300, 250, AdFormat::MediumRectangle}; }
};

enum class ScreenOrientation { Unknown, Portrait, LandscapeLeft, LandscapeRight };

// What the game asks for; the stand-in only checks that a request was given.
struct AdRequest {
  std::vector<std::string> keywords;
};

// Codes follow the ad network's: 0 internal error, 1 invalid request,
// 2 network error, 3 no fill.
struct AdError {
  int code = 0;
  std::string message;
  std::string toString() const;  // "Code 3: No fill."
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode = "USD";
};

struct Reward {
  double amount = 0;
  std::string type;
};

struct ResponseInfo {
  std::string responseId;
  std::string adapter = "stand-in";
  std::string toString() const;
};

// Only its presence matters to the game: a start-up that fails hands none.
struct InitializationStatus {
  std::map<std::string, bool> adapterReady;
};

enum class AppState { Background = 0, Foreground = 1 };
const char* appStateName(AppState state);  // "Background", "Foreground"

// Simulation settings of one format. Latency is in unscaled engine seconds:
// the network does not slow down with the game's time scale (a paused game
// still receives its ad), and headless runs stay frame-exact.
enum class AdFailure { None, Load, Show };
struct AdFormatConfig {
  bool fill = true;
  float latencySeconds = 0.5f;
  AdFailure failure = AdFailure::None;
};

// What the next start-up of the SDK does.
enum class InitOutcome { Ok, Fail, Throw };

// What the player does with the next full-screen ad shown headless: watch it
// to the end, close it early, or click it (and leave the app).
enum class ShowOutcome { Earn, Close, Click };
const char* showOutcomeName(ShowOutcome outcome);  // "earn", "close", "click"

}  // namespace sky
