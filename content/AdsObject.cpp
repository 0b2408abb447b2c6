/*
 * Assembles one object that carries the ad orchestrator and the manager of each ad format, and
 * fills their public fields from adSettings. Every component gets its values right after it is
 * added, before the next one joins the object. No ad is requested or shown by this code itself; it
 * only wires up the configuration.
 */
#include "content/AdsObject.h"

#include "ads/AdSettings.h"
#include "ads/AdaptiveBanner_AdManager.h"
#include "ads/All_AdsManager.h"
#include "ads/AppOpen_AdManager.h"
#include "ads/Banner_AdManager.h"
#include "ads/Interstitial_AdManager.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/RewardedInterstitial_AdManager.h"
#include "ads/Rewarded_AdManager.h"

namespace content {

using namespace sky;

Object* buildAdsObject(Engine& engine) {
  Object* ads = engine.createObject("AdsManager");
  // The orchestrator first: it wakes first and starts first.
  ads->addComponent<All_AdsManager>()->Init_RAM = adSettings::Init_RAM;

  auto* banner = ads->addComponent<Banner_AdManager>();
  banner->bannerAdUnitIDs = adSettings::bannerAdUnitIDs();
  banner->bannerAdPosition = adSettings::bannerAdPosition;
  banner->RAM_CHECK = adSettings::RAM_CHECK;

  auto* rect = ads->addComponent<RectBanner_AdManager>();
  rect->rectBannerAdUnitIDs = adSettings::rectBannerAdUnitIDs();
  rect->rectBannerAdPosition = adSettings::rectBannerAdPosition;
  rect->RAM_CHECK = adSettings::RAM_CHECK;

  auto* adaptive = ads->addComponent<AdaptiveBanner_AdManager>();
  adaptive->adaptiveAdUnitIDs = adSettings::adaptiveAdUnitIDs();
  adaptive->_AdPositionAdaptive = adSettings::adaptiveAdPosition;
  adaptive->RAM_CHECK = adSettings::RAM_CHECK;

  auto* interstitial = ads->addComponent<Interstitial_AdManager>();
  interstitial->interstitialAdUnitIDs = adSettings::interstitialAdUnitIDs();
  // Beside its list of unit IDs, this manager alone takes a separate floor unit ID.
  interstitial->IntersetialFloringId = adSettings::interstitialFloorUnitID();
  interstitial->RAM_CHECK = adSettings::RAM_CHECK;

  auto* rewarded = ads->addComponent<Rewarded_AdManager>();
  rewarded->rewardedAdUnitIDs = adSettings::rewardedAdUnitIDs();
  rewarded->RAM_CHECK = adSettings::RAM_CHECK;

  auto* rewardedInterstitial = ads->addComponent<RewardedInterstitial_AdManager>();
  // The field shares its name with the one in Interstitial_AdManager, but here it takes the
  // rewarded interstitial IDs; keep the two lists apart.
  rewardedInterstitial->interstitialAdUnitIDs = adSettings::rewardedInterstitialAdUnitIDs();
  rewardedInterstitial->RAM_CHECK = adSettings::RAM_CHECK;

  auto* appOpen = ads->addComponent<AppOpen_AdManager>();
  appOpen->appOpenAdUnitIDs = adSettings::appOpenAdUnitIDs();
  // App open reads its own RAM setting, while the other six format managers share
  // adSettings::RAM_CHECK.
  appOpen->RAM_CHECK = adSettings::AppOpenRAM_CHECK;
  return ads;
}

}  // namespace content
