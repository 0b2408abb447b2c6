/*
 * Adds to the shared full-screen mechanism what the app-open ad needs: an expiry stamped on load
 * and checked before a show, a banner that makes way for the ad, and a delayed reload after a
 * failed show. row points the base class at this manager's fields, and the base calls the hooks as
 * the ad loads, opens, closes or fails.
 */
#include "ads/AppOpen_AdManager.h"

#include <algorithm>

#include "ads/AdManagerFirstRun.h"
#include "ads/AdsShared.h"
#include "ads/All_AdsManager.h"

void AppOpen_AdManager::ShowAppOpenAd() {
  if (adsOnline() && heldReady() && std::chrono::system_clock::now() < appOpenExpireTime) {
    adsLog("Showing app open ad.");
    if (All_AdsManager* m = All_AdsManager::Instance.get()) m->hide_banner_Behind_app_open();
    appOpenAd->show();
    return;
  }
  adsLog("App open ad is not ready yet.");
}

void AppOpen_AdManager::onLoaded() { appOpenExpireTime = std::chrono::system_clock::now() + APPOPEN_TIMEOUT; }

void AppOpen_AdManager::onOpened() { appOpenRetryAttempt = 0; }

void AppOpen_AdManager::onClosing() {
  if (All_AdsManager* m = All_AdsManager::Instance.get()) m->show_banner_After_Closeapp_open();
  // Needed although the base reloads next: offline that reload returns before it destroys
  // anything, and the spent ad would stay in the slot.
  destroyHeld();
}

void AppOpen_AdManager::onShowFailed() {
  if (All_AdsManager* m = All_AdsManager::Instance.get()) m->show_banner_After_Closeapp_open();
  if (heldReady()) return;  // refused while another ad held the screen: kept for the next return
  destroyHeld();
  ++appOpenRetryAttempt;
  // The attempt is counted before the delay is computed, so the first failure waits 2 s rather
  // than 1. The cap also keeps the shift within an int.
  invoke("RequestAndLoadAppOpenAd", static_cast<float>(1 << std::min(6, appOpenRetryAttempt)));
}

// Where this manager keeps its state, in FullScreenRow order.
FullScreenRow AppOpen_AdManager::row() {
  return FullScreenRow{sky::AdFormat::AppOpen, &appOpenAd, &appOpenAdUnitIDs, &_appOpenCount, &isAppOpenAdLoaded,
                       nullptr, RAM_CHECK, &claimAdManagerInstance<AppOpen_AdManager>};
}

SKY_BIND(AppOpen_AdManager) {
  b.op("RequestAndLoadAppOpenAd", &AppOpen_AdManager::RequestAndLoadAppOpenAd);
  b.op("ShowAppOpenAd", &AppOpen_AdManager::ShowAppOpenAd);
  b.field("isAppOpenAdLoaded", &AppOpen_AdManager::isAppOpenAdLoaded);
  b.field("_appOpenCount", &AppOpen_AdManager::_appOpenCount);
  b.field("appOpenRetryAttempt", &AppOpen_AdManager::appOpenRetryAttempt);
  b.field("appOpenAdUnitIDs", &AppOpen_AdManager::appOpenAdUnitIDs);
  b.field("RAM_CHECK", &AppOpen_AdManager::RAM_CHECK);
  b.staticField("Instance", &AppOpen_AdManager::Instance);
}
