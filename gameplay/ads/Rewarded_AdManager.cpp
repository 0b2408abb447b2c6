#include "ads/Rewarded_AdManager.h"

#include "ads/AdManagerFirstRun.h"
#include "ads/AdsShared.h"

void Rewarded_AdManager::GrantReward() {
  // Cleared before it runs, so a callback that asks for the next rewarded ad
  // keeps the callback it stores.
  std::function<void()> callback = std::move(_RewardedCallback);
  _RewardedCallback = nullptr;
  if (callback) callback();
  adsLog("RewardedAd Reward received");
}

// Where this manager keeps its state, in FullScreenRow order.
FullScreenRow Rewarded_AdManager::row() {
  return FullScreenRow{sky::AdFormat::Rewarded, &rewardedAd, &rewardedAdUnitIDs, &_RewardedCount, &isRewardedAdLoaded,
                       nullptr, RAM_CHECK, &claimAdManagerInstance<Rewarded_AdManager>};
}

SKY_BIND(Rewarded_AdManager) {
  b.op("RequestAndLoadRewardedAd", &Rewarded_AdManager::RequestAndLoadRewardedAd);
  b.op("GrantReward", &Rewarded_AdManager::GrantReward);
  b.field("isRewardedAdLoaded", &Rewarded_AdManager::isRewardedAdLoaded);
  b.field("_RewardedCount", &Rewarded_AdManager::_RewardedCount);
  b.field("rewardedAdUnitIDs", &Rewarded_AdManager::rewardedAdUnitIDs);
  b.field("RAM_CHECK", &Rewarded_AdManager::RAM_CHECK);
  b.staticField("Instance", &Rewarded_AdManager::Instance);
}
