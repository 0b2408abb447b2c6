/*
 * Plugs the interstitial format into the shared full-screen ad code. row() lends that code the
 * addresses of the fields kept here, and the request method and the two show methods only forward
 * to it. isSplashInterstitialAdLoaded is static, so the splash poller can read and clear it
 * without an instance.
 */
#include "ads/Interstitial_AdManager.h"

#include "ads/AdManagerFirstRun.h"
#include "ads/AdSettings.h"
#include "ads/AdsShared.h"

void Interstitial_AdManager::start() {
  // firstRun() is asked before adsTestAds(); unless both hold, the id set in the scene stays.
  if (firstRun() && adsTestAds()) IntersetialFloringId = std::string(adSettings::testInterstitialId);
}

// Where this manager keeps its state, in FullScreenRow order.
FullScreenRow Interstitial_AdManager::row() {
  // The two loaded flags sit side by side as bool pointers, so swapping them would still compile.
  return FullScreenRow{sky::AdFormat::Interstitial, &interstitialAd, &interstitialAdUnitIDs, &_interstitialCount,
                       &isInterstitialAdLoaded, &isSplashInterstitialAdLoaded, RAM_CHECK,
                       &claimAdManagerInstance<Interstitial_AdManager>};
}

SKY_BIND(Interstitial_AdManager) {
  b.op("RequestAndLoadInterstitialAd", &Interstitial_AdManager::RequestAndLoadInterstitialAd);
  b.op("ShowInterstitialAd", &Interstitial_AdManager::ShowInterstitialAd);
  b.op("ShowIntersetialAdForPopup", &Interstitial_AdManager::ShowIntersetialAdForPopup);
  b.field("isInterstitialAdLoaded", &Interstitial_AdManager::isInterstitialAdLoaded);
  b.field("_interstitialCount", &Interstitial_AdManager::_interstitialCount);
  b.staticField("isSplashInterstitialAdLoaded", &Interstitial_AdManager::isSplashInterstitialAdLoaded);
  b.field("interstitialAdUnitIDs", &Interstitial_AdManager::interstitialAdUnitIDs);
  b.field("IntersetialFloringId", &Interstitial_AdManager::IntersetialFloringId);
  b.field("RAM_CHECK", &Interstitial_AdManager::RAM_CHECK);
  b.staticField("Instance", &Interstitial_AdManager::Instance);
}
