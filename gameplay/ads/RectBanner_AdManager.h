#pragma once
// The medium-rectangle banner at rectBannerAdPosition, requested by the main
// menu and shown by the level screens. Unlike the standard banner it never
// touches All_AdsManager::bannerIsshowing. Mechanism: BannerAdFamily.
// Set in the scene: rectBannerAdUnitIDs, rectBannerAdPosition, RAM_CHECK (MB).
#include "ads/BannerAdFamily.h"
#include "platform/core/Ref.h"

class RectBanner_AdManager : public BannerAdFamily {
 public:
  static inline sky::Ref<RectBanner_AdManager> Instance;
  static inline bool isRectBannerAdLoaded_Splash = false;

  std::shared_ptr<sky::BannerView> bannerViewRect;
  std::vector<std::string> rectBannerAdUnitIDs;
  int _rectBannerCount = 0;
  bool isRectBannerAdLoaded = false;
  sky::AdPosition rectBannerAdPosition = sky::AdPosition::BottomLeft;
  int RAM_CHECK = 0;

  void RequestRectBannerAd() { requestAd(); }
  void ShowRectBannerAd() { showAd(); }
  void HideRectBannerAd() { hideAd(); }
  void DestroyRectBannerAd() { destroyAd(); }

 protected:
  BannerRow row() override;
};
