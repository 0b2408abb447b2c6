#pragma once
// The standard banner: a banner-size view at bannerAdPosition, shown and
// hidden by the menus and level screens. The only banner view that keeps
// All_AdsManager::bannerIsshowing (set by show, cleared by hide and
// destroy). Mechanism: BannerAdFamily.
// Set in the scene: bannerAdUnitIDs, bannerAdPosition, RAM_CHECK (MB).
#include "ads/BannerAdFamily.h"
#include "platform/core/Ref.h"

class Banner_AdManager : public BannerAdFamily {
 public:
  static inline sky::Ref<Banner_AdManager> Instance;
  static inline bool isSplashBannerAdLoaded = false;

  std::vector<std::string> bannerAdUnitIDs;
  int _bannerCount = 0;
  std::shared_ptr<sky::BannerView> bannerView;
  bool isBannerAdLoaded = false;
  int RAM_CHECK = 0;
  sky::AdPosition bannerAdPosition = sky::AdPosition::Top;

  void RequestBannerAd() { requestAd(); }
  void ShowBannerAd() { showAd(); }
  void HideBannerAd() { hideAd(); }
  void DestroyBannerAd() { destroyAd(); }

 protected:
  BannerRow row() override;
};
