#pragma once
// The anchored adaptive banner: full screen width, the current orientation's
// height, at _AdPositionAdaptive; its load also logs its size in pixels.
// Complete, though no screen of the game requests or shows it yet.
// Mechanism: BannerAdFamily.
// Set in the scene: adaptiveAdUnitIDs, _AdPositionAdaptive, RAM_CHECK (MB).
#include "ads/BannerAdFamily.h"
#include "platform/core/Ref.h"

class AdaptiveBanner_AdManager : public BannerAdFamily {
 public:
  static inline sky::Ref<AdaptiveBanner_AdManager> Instance;
  static inline bool isAdaptiveBannerAdLoaded_onMainMenu = false;

  int RAM_CHECK = 0;
  sky::AdPosition _AdPositionAdaptive = sky::AdPosition::Bottom;
  std::vector<std::string> adaptiveAdUnitIDs;
  std::shared_ptr<sky::BannerView> bannerViewAdaptive;
  int _AdaptiveBannerCount = 0;
  bool isAdaptiveBannerAdLoaded = false;

  void RequestAdaptiveBannerAd() { requestAd(); }
  void ShowAdaptiveBannerAd() { showAd(); }
  void HideAdaptiveBannerAd() { hideAd(); }
  void DestroyAdaptiveBannerAd() { destroyAd(); }

 protected:
  BannerRow row() override;
};
