/*
 * Translates the SDK's enums to and from the short names used in text, and sorts formats into
 * banner and rewarded groups. Names are literals, so the returned pointers stay valid for the
 * whole run.
 */
#include "platform/sdk/AdTypes.h"

#include "platform/sdk/SdkCallbacks.h"

namespace sky {

namespace {
// Indexed by the enum's value, so the order must match AdFormat; a new format needs its name at
// the same place and a higher kAdFormatCount.
constexpr const char* kFormatNames[kAdFormatCount] = {
    "banner", "rect", "adaptive", "interstitial", "rewarded", "rewardedinterstitial", "appopen"};
}  // namespace

const char* adFormatName(AdFormat format) { return kFormatNames[static_cast<int>(format)]; }

bool parseAdFormat(std::string_view text, AdFormat& out) { return parseSdkName(kFormatNames, text, out); }

bool isBannerFormat(AdFormat format) {
  return format == AdFormat::Banner || format == AdFormat::MediumRectangle || format == AdFormat::AdaptiveBanner;
}

bool isRewardedFormat(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

const char* adPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return "top";
    case AdPosition::Bottom: return "bottom";
    case AdPosition::TopLeft: return "top-left";
    case AdPosition::TopRight: return "top-right";
    case AdPosition::BottomLeft: return "bottom-left";
    case AdPosition::BottomRight: return "bottom-right";
    case AdPosition::Center: return "center";
  }
  // Reached only by a value outside the enum, for instance one cast from an integer; the caller
  // still gets a usable string.
  return "top";
}

std::string AdError::toString() const { return "Code " + std::to_string(code) + ": " + message; }

std::string ResponseInfo::toString() const { return "{ResponseId: " + responseId + ", Adapter: " + adapter + "}"; }

// Anything other than Background reads as Foreground.
const char* appStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

const char* showOutcomeName(ShowOutcome outcome) {
  switch (outcome) {
    case ShowOutcome::Earn: return "earn";
    case ShowOutcome::Close: return "close";
    case ShowOutcome::Click: return "click";
  }
  return "earn";
}

}  // namespace sky
