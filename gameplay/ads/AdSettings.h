#pragma once
// The ad content settings, in one place: what the scene sets on the ads
// object (memory floors, ad unit ids, banner positions) and the ad network's
// published test unit ids that development builds use instead.
//
// Memory floors in MB; a device must have strictly more. Init_RAM keeps the
// ad SDK from starting on small devices; RAM_CHECK skips one format's
// requests. The app-open floor is the format's own initial value.
// The unit ids are this game's placeholders in the network's format until
// the publisher account exists; a release build sends them as they are.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdTypes.h"

namespace adSettings {

inline constexpr int Init_RAM = 1024;
inline constexpr int RAM_CHECK = 1024;
inline constexpr int AppOpenRAM_CHECK = 1000;

inline constexpr sky::AdPosition bannerAdPosition = sky::AdPosition::Top;
inline constexpr sky::AdPosition rectBannerAdPosition = sky::AdPosition::BottomLeft;
inline constexpr sky::AdPosition adaptiveAdPosition = sky::AdPosition::Bottom;

std::vector<std::string> bannerAdUnitIDs();
std::vector<std::string> rectBannerAdUnitIDs();
std::vector<std::string> adaptiveAdUnitIDs();
std::vector<std::string> interstitialAdUnitIDs();
std::string interstitialFloorUnitID();
std::vector<std::string> rewardedAdUnitIDs();
std::vector<std::string> rewardedInterstitialAdUnitIDs();
std::vector<std::string> appOpenAdUnitIDs();

// Published test ids of the ad network, per format.
inline constexpr std::string_view testBannerId = "ca-app-pub-3940256099942544/6300978111";
inline constexpr std::string_view testInterstitialId = "ca-app-pub-3940256099942544/1033173712";
inline constexpr std::string_view testRewardedId = "ca-app-pub-3940256099942544/5224354917";
inline constexpr std::string_view testRewardedInterstitialId = "ca-app-pub-3940256099942544/5354046379";
inline constexpr std::string_view testAppOpenId = "ca-app-pub-3940256099942544/3419835294";
std::string_view testUnitId(sky::AdFormat format);

}  // namespace adSettings
