/*
 * Connects the standard banner's fields to the shared banner mechanism: row hands out pointers, so
 * the base class writes straight into this object, and SKY_BIND exposes the operations and fields
 * by name.
 */
#include "ads/Banner_AdManager.h"

#include "ads/AdManagerFirstRun.h"

// Where this manager keeps its state, in BannerRow order.
BannerRow Banner_AdManager::row() {
  // Filled by position: the loaded and fresh-load flags are both bool pointers, so swapping them
  // would still compile. RAM_CHECK and the position are copied afresh on each call.
  return BannerRow{sky::AdFormat::Banner, &bannerView, &bannerAdUnitIDs, &_bannerCount, &isBannerAdLoaded,
                   &isSplashBannerAdLoaded, RAM_CHECK, bannerAdPosition, &claimAdManagerInstance<Banner_AdManager>};
}

SKY_BIND(Banner_AdManager) {
  b.op("RequestBannerAd", &Banner_AdManager::RequestBannerAd);
  b.op("ShowBannerAd", &Banner_AdManager::ShowBannerAd);
  b.op("HideBannerAd", &Banner_AdManager::HideBannerAd);
  b.op("DestroyBannerAd", &Banner_AdManager::DestroyBannerAd);
  b.field("isBannerAdLoaded", &Banner_AdManager::isBannerAdLoaded);
  b.field("_bannerCount", &Banner_AdManager::_bannerCount);
  b.staticField("isSplashBannerAdLoaded", &Banner_AdManager::isSplashBannerAdLoaded);
  b.field("bannerAdUnitIDs", &Banner_AdManager::bannerAdUnitIDs);
  b.field("RAM_CHECK", &Banner_AdManager::RAM_CHECK);
  b.staticField("Instance", &Banner_AdManager::Instance);
}
