#pragma once
// Rewarded ads: always the same unit id, reloaded as soon as one closes.
// All_AdsManager::Show_RewardedAds stores the caller's reward action in
// _RewardedCallback before showing; GrantReward runs it once, on the reward
// event, and clears it. A callback of an ad closed early stays stored until
// the next show replaces it. Mechanism: FullScreenAdFamily.
// Set in the scene: rewardedAdUnitIDs, RAM_CHECK (MB).
#include <functional>

#include "ads/FullScreenAdFamily.h"
#include "platform/core/Ref.h"

class Rewarded_AdManager : public FullScreenAdFamily {
 public:
  static inline sky::Ref<Rewarded_AdManager> Instance;

  std::vector<std::string> rewardedAdUnitIDs;
  int _RewardedCount = 0;
  std::shared_ptr<sky::FullScreenAd> rewardedAd;
  bool isRewardedAdLoaded = false;
  int RAM_CHECK = 0;
  std::function<void()> _RewardedCallback;

  void RequestAndLoadRewardedAd() { requestAndLoad(); }
  void GrantReward();

 protected:
  FullScreenRow row() override;
};
