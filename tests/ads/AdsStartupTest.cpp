// The orchestrator's creation, first run and staggered start-up.
#include <algorithm>
#include <functional>

#include "AdsRig.h"
#include "ads/AdSettings.h"

using namespace sky;
using namespace ads_test;

// Checks what the first run of the ads object sets in motion: SDK start-up, the delayed load
// requests, the analytics check, texture quality and the choice of ad unit ids. Tests set up the
// device or the SDK, then launch and run for about 3 s so that the delayed requests can finish.
// The order matters, because the first run reads these settings and restart puts the device back
// to online, 4096 MB and release. Progress is read from the static _isInitialized, which can hold
// no value, false or true, and from the loads the SDK recorded.
class AdsStartup : public AdsRig {};

TEST_F(AdsStartup, OnlineStartUpLoadsBannerInterstitialAndAppOpenThenChecksAnalytics) {
  launch();
  // The rig leaves this without a value before launch, so false here shows that the first frame
  // has already begun the start-up; true comes when the SDK reports that it is done.
  EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(false)) << "start-up has begun";
  runFor(3);
  EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(true));
  EXPECT_TRUE(banner().isBannerAdLoaded);
  EXPECT_TRUE(Banner_AdManager::isSplashBannerAdLoaded);
  EXPECT_TRUE(interstitial().isInterstitialAdLoaded);
  EXPECT_TRUE(Interstitial_AdManager::isSplashInterstitialAdLoaded);
  EXPECT_TRUE(appOpen().isAppOpenAdLoaded);
  EXPECT_FALSE(rewarded().isRewardedAdLoaded) << "the main menu asks for rewarded ads";
  EXPECT_EQ(all().dependencyStatus.load(), DependencyStatus::Available);
  EXPECT_TRUE(sdk().analytics().analyticsCollectionEnabled());
  EXPECT_TRUE(all().appStateHandlerRegistered());
  EXPECT_TRUE(ads().raisesAdEventsOnMainThread());
  EXPECT_FALSE(banner().bannerView->isShown()) << "a request leaves the banner hidden";
  EXPECT_EQ(ads().initializeCalls(), 1);
}

TEST_F(AdsStartup, RequestsAreStaggeredAfterTheStartUpCompletes) {
  launch();
  const double launchedAt = now();
  double initDoneAt = -1;
  // Stepping one frame at a time catches the completion to within a frame; running the whole 4 s
  // at once would lose the moment the later delays are measured from.
  while (now() < 4) {
    frames(1);
    if (initDoneAt < 0 && All_AdsManager::_isInitialized == std::optional<bool>(true)) initDoneAt = now();
  }
  ASSERT_GT(initDoneAt, 0);
  // A 0.2 s wait comes before the SDK's own latency. Three frames, 0.05 s, allow for timers that
  // can fire only on a frame.
  EXPECT_NEAR(initDoneAt - launchedAt, 0.2 + ads().initLatencySeconds, 3 * kFrame);
  struct Expect {
    AdFormat format;
    double after;
  };
  for (const Expect& e :
       {Expect{AdFormat::Banner, 0.5}, Expect{AdFormat::Interstitial, 1.0}, Expect{AdFormat::AppOpen, 1.2}}) {
    auto loads = loadsOf(e.format);
    ASSERT_EQ(loads.size(), 1u) << adFormatName(e.format);
    // The tolerance is about 0.042 s, well under the 0.2 s between the interstitial and app-open
    // requests, so swapping the two would fail.
    EXPECT_NEAR(loads[0].time - initDoneAt, e.after, 2.5 * kFrame) << adFormatName(e.format);
  }
  EXPECT_EQ(sdk().analytics().checksStarted(), 1);
}

TEST_F(AdsStartup, MainMenuRequestsRunOncePerProcess) {
  launch();
  runFor(3);
  const double at = now();
  all().InitAds_onMainMenu();
  // The repeat must add no loads: each format below still has exactly one request.
  all().InitAds_onMainMenu();
  runFor(3);
  for (auto [format, after] : {std::pair{AdFormat::MediumRectangle, 0.5},
                               std::pair{AdFormat::RewardedInterstitial, 1.0}, std::pair{AdFormat::Rewarded, 1.2}}) {
    auto loads = loadsOf(format);
    ASSERT_EQ(loads.size(), 1u) << adFormatName(format);
    // These delays count from the main-menu call, since the SDK had finished starting before it.
    EXPECT_NEAR(loads[0].time - at, after, 2.5 * kFrame) << adFormatName(format);
  }
  EXPECT_TRUE(RectBanner_AdManager::Instance->isRectBannerAdLoaded);
  EXPECT_TRUE(rewarded().isRewardedAdLoaded);
  EXPECT_TRUE(rewardedInterstitial().isRewardedInterstitialAdLoaded);
}

TEST_F(AdsStartup, NothingStartsOfflineOrWithoutMoreMemoryThanInitRam) {
  struct Case {
    const char* what;
    Reachability net;
    int memoryMb;
    bool starts;
  };
  // The memory test is strict: a device with exactly Init_RAM does not start the SDK, and one more
  // megabyte does.
  const int initRam = adSettings::Init_RAM;
  for (const Case& c : {Case{"offline", Reachability::NotReachable, 4096, false},
                        Case{"memory equal to Init_RAM", Reachability::ViaLocalArea, initRam, false},
                        Case{"one MB more than Init_RAM", Reachability::ViaLocalArea, initRam + 1, true},
                        Case{"carrier data", Reachability::ViaCarrier, 4096, true}}) {
    SCOPED_TRACE(c.what);
    restart();
    // Set after restart, which would otherwise overwrite both values with its defaults.
    device.setReachability(c.net);
    device.setSystemMemoryMb(c.memoryMb);
    launch();
    runFor(3);
    EXPECT_EQ(ads().initializeCalls(), c.starts ? 1 : 0);
    // A refused start still leaves the value false rather than empty; an empty value is what a
    // failed SDK start leaves.
    EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(c.starts));
    EXPECT_EQ(banner().isBannerAdLoaded, c.starts);
    EXPECT_EQ(interstitial().isInterstitialAdLoaded, c.starts);
    EXPECT_EQ(appOpen().isAppOpenAdLoaded, c.starts);
    EXPECT_EQ(all().dependencyStatus.load(),
              c.starts ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    // The main-menu requests are still issued and stop at their own checks.
    all().InitAds_onMainMenu();
    runFor(2);
    EXPECT_EQ(ads().loadRequests().empty(), !c.starts);
  }
}

TEST_F(AdsStartup, FirstRunSetsTextureQualityByMemory) {
  struct Case {
    int memoryMb;
    int limit;  // -1: left as it was
  };
  // The cases sit on both sides of each threshold: 1199 gives 3, 1200 and 2499 give 2, and 2501
  // gives 1.
  for (const Case& c : {Case{1199, 3}, Case{1200, 2}, Case{2499, 2}, Case{2500, -1}, Case{2501, 1}}) {
    SCOPED_TRACE(c.memoryMb);
    restart();
    // No case expects the first run to write 7, so finding it afterwards proves that the limit was
    // not touched. It must follow restart, which resets the limit to 0.
    QualitySettings::masterTextureLimit = 7;
    device.setSystemMemoryMb(c.memoryMb);
    launch();
    EXPECT_EQ(QualitySettings::masterTextureLimit, c.limit < 0 ? 7 : c.limit);
    EXPECT_EQ(QualitySettings::pixelLightCount, 0);
  }
  EXPECT_TRUE(device.keepAwake());
}

TEST_F(AdsStartup, StartUpFailureLeavesNoValueAndAThrowIsLogged) {
  Logs logs;
  // The outcome belongs to the current SDK object, so it is set before the launch that uses it and
  // again after restart replaces that object.
  ads().setNextInit(InitOutcome::Fail);
  launch();
  runFor(3);
  EXPECT_FALSE(All_AdsManager::_isInitialized.has_value()) << "a failed first start has no value";
  EXPECT_FALSE(banner().isBannerAdLoaded);
  EXPECT_FALSE(all().appStateHandlerRegistered());

  restart();
  ads().setNextInit(InitOutcome::Throw);
  launch();
  runFor(3);
  EXPECT_TRUE(logs.contains("Exception Generated ad SDK start-up threw (simulated)"))
      << "logged whatever isShowLogs says";
  EXPECT_FALSE(all().isShowLogs);
  // A throw differs from a reported failure: the value stays at the false written when the
  // start-up began.
  EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(false));
  // The 3 s run holds a single attempt, so a throw is not followed by a retry.
  EXPECT_EQ(ads().initializeCalls(), 1);
}

TEST_F(AdsStartup, EachSdkFailureLogsOneLineInEveryBuild) {
  struct Case {
    const char* what;
    std::function<void(AdSdk&)> fail;
    const char* line;
  };
  const Case cases[] = {
      {"the start-up", [](AdSdk& a) { a.setNextInit(InitOutcome::Fail); }, "Ads initialization failed."},
      {"an interstitial load", [](AdSdk& a) { a.config(AdFormat::Interstitial).failure = AdFailure::Load; },
       "Interstitial ad failed to load an ad with error : "},
      {"a rewarded load without fill", [](AdSdk& a) { a.config(AdFormat::Rewarded).fill = false; },
       "Rewarded ad failed to load an ad with error : "},
      {"a banner load", [](AdSdk& a) { a.config(AdFormat::Banner).failure = AdFailure::Load; },
       "Banner view failed to load an ad with error : "},
  };
  for (bool development : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (development ? ", development build" : ", release build"));
      restart();
      // The build kind is read during the launch and restart sets it to release, so it has to be
      // set between the two.
      device.setDevelopmentBuild(development);
      c.fail(ads());
      // A fresh capture for each case keeps the count below from including lines of earlier cases.
      Logs logs;
      launch();
      runFor(3);
      // Rewarded ads are requested from the main menu, so without this call the rewarded case
      // would have no load to fail.
      all().InitAds_onMainMenu();
      runFor(3);
      // Matching by the fixed start of the line leaves the error text after the colon free to
      // change.
      const auto n = std::count_if(logs.lines.begin(), logs.lines.end(),
                                   [&](const std::string& l) { return l.find(c.line) != std::string::npos; });
      EXPECT_EQ(n, 1) << "one line, not silent and not twice";
    }
  }
}

TEST_F(AdsStartup, DevelopmentBuildsUseTestIdsAndShowLogs) {
  // Set before launch because the first run swaps the ids, and the managers must have the test ids
  // before the first request goes out.
  device.setDevelopmentBuild(true);
  Logs logs;
  launch();
  runFor(3);
  EXPECT_TRUE(all().isShowLogs);
  EXPECT_TRUE(all().isTestAds);
  for (const auto& id : banner().bannerAdUnitIDs) EXPECT_EQ(id, adSettings::testBannerId);
  for (const auto& id : interstitial().interstitialAdUnitIDs) EXPECT_EQ(id, adSettings::testInterstitialId);
  EXPECT_EQ(interstitial().IntersetialFloringId, adSettings::testInterstitialId);
  for (const auto& id : rewarded().rewardedAdUnitIDs) EXPECT_EQ(id, adSettings::testRewardedId);
  for (const auto& id : rewardedInterstitial().interstitialAdUnitIDs)
    EXPECT_EQ(id, adSettings::testRewardedInterstitialId);
  for (const auto& id : appOpen().appOpenAdUnitIDs) EXPECT_EQ(id, adSettings::testAppOpenId);
  for (const auto& id : RectBanner_AdManager::Instance->rectBannerAdUnitIDs) EXPECT_EQ(id, adSettings::testBannerId);
  for (const auto& id : AdaptiveBanner_AdManager::Instance->adaptiveAdUnitIDs) EXPECT_EQ(id, adSettings::testBannerId);
  ASSERT_FALSE(ads().loadRequests().empty());
  EXPECT_EQ(ads().loadRequests()[0].unitId, adSettings::testBannerId) << "the first request already uses test ids";
  EXPECT_TRUE(logs.contains("Requesting Banner ad."));
  EXPECT_TRUE(logs.contains("Enabling data collection."));
}

TEST_F(AdsStartup, ReleaseBuildsKeepTheirIdsAndStayQuiet) {
  Logs logs;
  launch();
  runFor(3);
  // Compared as whole lists, so a changed order or a lost id fails as well as a test id.
  EXPECT_EQ(banner().bannerAdUnitIDs, adSettings::bannerAdUnitIDs());
  EXPECT_FALSE(logs.contains("Requesting Banner ad."));
}

TEST_F(AdsStartup, TheAdsObjectSurvivesSceneLoadsAndASecondCopyDestroysItself) {
  launch();
  runFor(3);
  // A marker on the static state: if the second copy ran its own set-up and reset the flag, the
  // check below would see false.
  All_AdsManager::bannerIsshowing = true;
  Ref<All_AdsManager> first = &all();
  Ref<Object> firstObject = &all().object();
  engine->loadSceneNow("Other");
  // The kept object is still alive when this scene builds another ads object, so for a moment
  // there are two.
  engine->loadSceneNow("AdsScene");
  // Gives the copy frames in which to notice the live instance and destroy itself before objects
  // are counted.
  frames(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(All_AdsManager::Instance.get(), first.get());
  EXPECT_TRUE(firstObject->keepAlive());
  EXPECT_TRUE(All_AdsManager::bannerIsshowing) << "the copy does not touch the live instance's state";
  int adsObjects = 0;
  for (Object* o : engine->allObjects())
    if (o->getComponent<All_AdsManager>()) ++adsObjects;
  EXPECT_EQ(adsObjects, 1);
  // The other managers live on the same object, so their Instance must still point to the first
  // one and not to the destroyed copy.
  EXPECT_EQ(&Banner_AdManager::Instance->object(), firstObject.get());
  EXPECT_EQ(ads().initializeCalls(), 1) << "the first run of a process happens once";
  EXPECT_TRUE(banner().isBannerAdLoaded);
}
