#pragma once
// An engine with the ad, consent and analytics stand-ins and the real ads
// object (as "Splash" builds it), for the ad stack's tests. The ad statics
// are process-wide, so the rig resets them around each test. Frames are
// 1/60 s; the SDK raises its events on the main thread once the
// orchestrator has started, as in the game.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdaptiveBanner_AdManager.h"
#include "ads/All_AdsManager.h"
#include "ads/AppOpen_AdManager.h"
#include "ads/Banner_AdManager.h"
#include "ads/Interstitial_AdManager.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/RewardedInterstitial_AdManager.h"
#include "ads/Rewarded_AdManager.h"
#include "content/AdsObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdk/SdkServices.h"
#include "support/TestEngine.h"

namespace ads_test {

inline void resetAdStatics() {
  All_AdsManager::_isInitialized.reset();
  All_AdsManager::_AdShownCheckForAppOpen = false;
  All_AdsManager::bannerIsshowing = false;
  Banner_AdManager::isSplashBannerAdLoaded = false;
  RectBanner_AdManager::isRectBannerAdLoaded_Splash = false;
  AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu = false;
  Interstitial_AdManager::isSplashInterstitialAdLoaded = false;
  sky::Audio::setVolume(1);
  sky::QualitySettings::masterTextureLimit = 0;
  sky::QualitySettings::pixelLightCount = 4;
}

using Logs = testing_support::LogCapture;

class AdsRig : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  AdsRig() { restart(); }
  // A new process on a fresh online 4 GB release device: a new engine with
  // new stand-ins, the ad statics reset.
  void restart() {
    engine.reset();
    resetAdStatics();
    device.setReachability(sky::Reachability::ViaLocalArea);
    device.setSystemMemoryMb(4096);
    device.setDevelopmentBuild(false);
    engine = std::make_unique<sky::Engine>();
    engine->setPrefs(&store);
    engine->setDevice(&device);
    sky::SdkServices::of(*engine);
    engine->registerScene("AdsScene", [](sky::Engine& e) { content::buildAdsObject(e); });
    engine->registerScene("Other", [](sky::Engine& e) { e.createObject("Ground"); });
  }
  ~AdsRig() override {
    engine.reset();
    resetAdStatics();
    sky::setDebugLogEnabled(false);
  }

  // Loads the ads scene; the first frame runs the orchestrator's first run.
  void launch() {
    engine->loadSceneNow("AdsScene");
    sky::setDebugLogEnabled(true);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->tick(kFrame);
  }
  void runFor(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
  double now() const { return engine->time().time; }
  void setNet(sky::Reachability r) { device.setReachability(r); }

  sky::SdkServices& sdk() { return sky::SdkServices::of(*engine); }
  sky::AdSdk& ads() { return sdk().ads(); }
  All_AdsManager& all() { return *All_AdsManager::Instance; }
  Banner_AdManager& banner() { return *Banner_AdManager::Instance; }
  Interstitial_AdManager& interstitial() { return *Interstitial_AdManager::Instance; }
  Rewarded_AdManager& rewarded() { return *Rewarded_AdManager::Instance; }
  RewardedInterstitial_AdManager& rewardedInterstitial() { return *RewardedInterstitial_AdManager::Instance; }
  AppOpen_AdManager& appOpen() { return *AppOpen_AdManager::Instance; }

  // Load requests of `format` made at or after `since`, in order.
  std::vector<sky::AdSdk::LoadRecord> loadsOf(sky::AdFormat format, double since = -1) {
    std::vector<sky::AdSdk::LoadRecord> out;
    for (const auto& r : ads().loadRequests())
      if (r.format == format && r.time >= since) out.push_back(r);
    return out;
  }
  // Launches online and runs until the start-up formats have loaded (3 s),
  // then asks for the main-menu ones and lets them load too.
  void launchWithAllLoaded() {
    launch();
    runFor(3);
    all().InitAds_onMainMenu();
    runFor(3);
  }
  bool presented(sky::AdFormat format) {
    auto ad = ads().presentedAd();
    return ad && ad->format() == format;
  }

  sky::MemoryPreferenceStore store;
  sky::Device device;
  std::unique_ptr<sky::Engine> engine;
};

}  // namespace ads_test
