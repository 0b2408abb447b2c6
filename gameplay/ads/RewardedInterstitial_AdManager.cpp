/*
 * Describes the rewarded interstitial to the shared full-screen ad code, which does the loading.
 * row() lends it the addresses of this object's ad, id list, index and flag.
 */
#include "ads/RewardedInterstitial_AdManager.h"

#include "ads/AdManagerFirstRun.h"

// Where this manager keeps its state, in FullScreenRow order.
FullScreenRow RewardedInterstitial_AdManager::row() {
  // The null pointer takes the place where the interstitial manager passes its splash flag; this
  // format keeps none. interstitialAdUnitIDs is this class's own list.
  return FullScreenRow{sky::AdFormat::RewardedInterstitial, &rewardedInterstitialAd, &interstitialAdUnitIDs, &_Count,
                       &isRewardedInterstitialAdLoaded, nullptr, RAM_CHECK,
                       &claimAdManagerInstance<RewardedInterstitial_AdManager>};
}

SKY_BIND(RewardedInterstitial_AdManager) {
  b.op("RequestAndLoadRewardedInterstitialAd", &RewardedInterstitial_AdManager::RequestAndLoadRewardedInterstitialAd);
  b.field("isRewardedInterstitialAdLoaded", &RewardedInterstitial_AdManager::isRewardedInterstitialAdLoaded);
  b.field("_Count", &RewardedInterstitial_AdManager::_Count);
  b.field("interstitialAdUnitIDs", &RewardedInterstitial_AdManager::interstitialAdUnitIDs);
  b.field("RAM_CHECK", &RewardedInterstitial_AdManager::RAM_CHECK);
  b.staticField("Instance", &RewardedInterstitial_AdManager::Instance);
}
