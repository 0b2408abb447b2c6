#include "ads/AdSettings.h"

namespace adSettings {

namespace {
// Placeholder publisher: the network's id format, obviously not a live account.
std::string unit(const char* slot) { return std::string("ca-app-pub-0000000000000000/") + slot; }
}  // namespace

std::vector<std::string> bannerAdUnitIDs() { return {unit("1000000001"), unit("1000000002")}; }
std::vector<std::string> rectBannerAdUnitIDs() { return {unit("2000000001"), unit("2000000002")}; }
std::vector<std::string> adaptiveAdUnitIDs() { return {unit("3000000001")}; }
// Three ids: the first serves the start of a launch, the other two alternate.
std::vector<std::string> interstitialAdUnitIDs() {
  return {unit("4000000001"), unit("4000000002"), unit("4000000003")};
}
std::string interstitialFloorUnitID() { return unit("4000000009"); }
std::vector<std::string> rewardedAdUnitIDs() { return {unit("5000000001")}; }
std::vector<std::string> rewardedInterstitialAdUnitIDs() { return {unit("6000000001")}; }
std::vector<std::string> appOpenAdUnitIDs() { return {unit("7000000001"), unit("7000000002")}; }

std::string_view testUnitId(sky::AdFormat format) {
  switch (format) {
    case sky::AdFormat::Banner:
    case sky::AdFormat::MediumRectangle:
    case sky::AdFormat::AdaptiveBanner: return testBannerId;
    case sky::AdFormat::Interstitial: return testInterstitialId;
    case sky::AdFormat::Rewarded: return testRewardedId;
    case sky::AdFormat::RewardedInterstitial: return testRewardedInterstitialId;
    case sky::AdFormat::AppOpen: return testAppOpenId;
  }
  return testBannerId;
}

}  // namespace adSettings
