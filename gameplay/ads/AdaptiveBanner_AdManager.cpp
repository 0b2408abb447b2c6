/*
 * Ties the adaptive banner's own fields to the shared banner code: the request, show, hide and
 * destroy operations run inherited methods, and row() tells that code which view, id list, index
 * and loaded flags belong to this format.
 */
#include "ads/AdaptiveBanner_AdManager.h"

#include "ads/AdManagerFirstRun.h"

// Where this manager keeps its state, in BannerRow order.
BannerRow AdaptiveBanner_AdManager::row() {
  // Addresses of members are handed out, so the row must not outlive this manager. The main-menu
  // flag is static and thus common to all copies.
  return BannerRow{sky::AdFormat::AdaptiveBanner, &bannerViewAdaptive, &adaptiveAdUnitIDs, &_AdaptiveBannerCount,
                   &isAdaptiveBannerAdLoaded, &isAdaptiveBannerAdLoaded_onMainMenu, RAM_CHECK, _AdPositionAdaptive,
                   &claimAdManagerInstance<AdaptiveBanner_AdManager>};
}

SKY_BIND(AdaptiveBanner_AdManager) {
  b.op("RequestAdaptiveBannerAd", &AdaptiveBanner_AdManager::RequestAdaptiveBannerAd);
  b.op("ShowAdaptiveBannerAd", &AdaptiveBanner_AdManager::ShowAdaptiveBannerAd);
  b.op("HideAdaptiveBannerAd", &AdaptiveBanner_AdManager::HideAdaptiveBannerAd);
  b.op("DestroyAdaptiveBannerAd", &AdaptiveBanner_AdManager::DestroyAdaptiveBannerAd);
  b.field("isAdaptiveBannerAdLoaded", &AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded);
  b.field("_AdaptiveBannerCount", &AdaptiveBanner_AdManager::_AdaptiveBannerCount);
  b.staticField("isAdaptiveBannerAdLoaded_onMainMenu", &AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu);
  b.field("adaptiveAdUnitIDs", &AdaptiveBanner_AdManager::adaptiveAdUnitIDs);
  b.field("RAM_CHECK", &AdaptiveBanner_AdManager::RAM_CHECK);
  b.staticField("Instance", &AdaptiveBanner_AdManager::Instance);
}
