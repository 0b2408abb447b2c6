/*
 * Forwards each menu ad request to the manager for that kind of ad: banner, rectangle, or the
 * general one for interstitials, rewarded videos and analytics. Each call looks the manager up
 * afresh through its static reference, so an absent one turns the request into nothing.
 */
#include "Scripts/MenuAdCalls.h"

#include <string>

#include "ads/All_AdsManager.h"
#include "ads/Banner_AdManager.h"
#include "ads/RectBanner_AdManager.h"

namespace menuAds {

void showBanner() {
  if (auto* m = Banner_AdManager::Instance.get()) m->ShowBannerAd();
}
void hideBanner() {
  if (auto* m = Banner_AdManager::Instance.get()) m->HideBannerAd();
}
void destroyBanner() {
  if (auto* m = Banner_AdManager::Instance.get()) m->DestroyBannerAd();
}
void requestBanner() {
  if (auto* m = Banner_AdManager::Instance.get()) m->RequestBannerAd();
}
void showRect() {
  if (auto* m = RectBanner_AdManager::Instance.get()) m->ShowRectBannerAd();
}
void hideRect() {
  if (auto* m = RectBanner_AdManager::Instance.get()) m->HideRectBannerAd();
}
void destroyRect() {
  if (auto* m = RectBanner_AdManager::Instance.get()) m->DestroyRectBannerAd();
}
void requestRect() {
  if (auto* m = RectBanner_AdManager::Instance.get()) m->RequestRectBannerAd();
}
void showInterstitial() {
  if (auto* m = All_AdsManager::Instance.get()) m->Show_InterstitialAds();
}
bool showRewarded(std::function<void()> onReward) {
  auto* m = All_AdsManager::Instance.get();
  // Availability is tested before the callback is moved away, so false means the callback was
  // dropped without running and the caller may show its own notice.
  if (!m || !m->rewardedAdAvailable()) return false;
  m->Show_RewardedAds(std::move(onReward));
  return true;
}
void initMainMenu() {
  if (auto* m = All_AdsManager::Instance.get()) m->InitAds_onMainMenu();
}
void logLevelSelection(int levelIndex, const char* screenName) {
  if (auto* m = All_AdsManager::Instance.get()) m->LogEvent_levelselectionpanel(std::to_string(levelIndex), screenName);
}

}  // namespace menuAds
