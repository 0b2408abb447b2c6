/*
 * Describes the medium-rectangle banner to the shared banner code. row() passes the format, the
 * position and the addresses of the view, id list, index and flags kept here; the request, show,
 * hide and destroy methods forward to that code.
 */
#include "ads/RectBanner_AdManager.h"

#include "ads/AdManagerFirstRun.h"

// Where this manager keeps its state, in BannerRow order.
BannerRow RectBanner_AdManager::row() {
  // Filled by position: the flag of this instance comes before the static splash flag, and
  // exchanging these two bool pointers would still compile.
  return BannerRow{sky::AdFormat::MediumRectangle, &bannerViewRect, &rectBannerAdUnitIDs, &_rectBannerCount,
                   &isRectBannerAdLoaded, &isRectBannerAdLoaded_Splash, RAM_CHECK, rectBannerAdPosition,
                   &claimAdManagerInstance<RectBanner_AdManager>};
}

SKY_BIND(RectBanner_AdManager) {
  b.op("RequestRectBannerAd", &RectBanner_AdManager::RequestRectBannerAd);
  b.op("ShowRectBannerAd", &RectBanner_AdManager::ShowRectBannerAd);
  b.op("HideRectBannerAd", &RectBanner_AdManager::HideRectBannerAd);
  b.op("DestroyRectBannerAd", &RectBanner_AdManager::DestroyRectBannerAd);
  b.field("isRectBannerAdLoaded", &RectBanner_AdManager::isRectBannerAdLoaded);
  b.field("_rectBannerCount", &RectBanner_AdManager::_rectBannerCount);
  b.staticField("isRectBannerAdLoaded_Splash", &RectBanner_AdManager::isRectBannerAdLoaded_Splash);
  b.field("rectBannerAdUnitIDs", &RectBanner_AdManager::rectBannerAdUnitIDs);
  b.field("RAM_CHECK", &RectBanner_AdManager::RAM_CHECK);
  b.staticField("Instance", &RectBanner_AdManager::Instance);
}
