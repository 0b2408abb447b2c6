#pragma once
// Rewarded interstitials: the fallback of All_AdsManager::Show_RewardedAds
// when no rewarded ad is ready. Always the same unit id (its list is named
// interstitialAdUnitIDs, as the interstitial's is), reloaded as soon as one
// closes. Mechanism: FullScreenAdFamily.
// Set in the scene: interstitialAdUnitIDs, RAM_CHECK (MB).
#include "ads/FullScreenAdFamily.h"
#include "platform/core/Ref.h"

class RewardedInterstitial_AdManager : public FullScreenAdFamily {
 public:
  static inline sky::Ref<RewardedInterstitial_AdManager> Instance;

  std::shared_ptr<sky::FullScreenAd> rewardedInterstitialAd;
  std::vector<std::string> interstitialAdUnitIDs;
  int _Count = 0;
  bool isRewardedInterstitialAdLoaded = false;
  int RAM_CHECK = 0;

  void RequestAndLoadRewardedInterstitialAd() { requestAndLoad(); }

 protected:
  FullScreenRow row() override;
};
