#pragma once
// The ad calls the menu screens make, each a no-op when its manager is not
// there (a scene loaded without the keep-alive ads object, as in tests and
// on devices where the ad SDK never starts). The managers themselves check
// the network.
#include <functional>

namespace menuAds {

void showBanner();
void hideBanner();
void destroyBanner();
void requestBanner();
void showRect();
void hideRect();
void destroyRect();
void requestRect();
void showInterstitial();
// The reward callback runs only when the reward is earned. False when no
// rewarded ad could be shown (offline, none ready, no ads at all).
bool showRewarded(std::function<void()> onReward);
void initMainMenu();
void logLevelSelection(int levelIndex, const char* screenName);

}  // namespace menuAds
