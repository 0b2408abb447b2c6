// The format managers: unit-id rotation, reloads, what only app-open ads do
// and the standard banner's showing mark.
#include <functional>

#include "AdsRig.h"
#include "ads/AdSettings.h"

using namespace sky;
using namespace ads_test;

// Every test starts three seconds after launch, when the start-up loads are done. A count of 1 in
// loadsOf therefore means that nothing was requested since, and expected counts in the tests
// include that first load.
class FormatManagers : public AdsRig {
 protected:
  void SetUp() override {
    launch();
    runFor(3);
  }
  // Ids come out in the order of the requests, failed loads included, so a test can compare the
  // whole rotation at once.
  std::vector<std::string> unitIdsOf(AdFormat format) {
    std::vector<std::string> out;
    for (const auto& r : loadsOf(format)) out.push_back(r.unitId);
    return out;
  }
  // Shows the interstitial and lets the player close it; it reloads.
  void showAndCloseInterstitial() {
    // The outcome has to be queued before the show, because the viewer takes it when the ad opens.
    // The two seconds afterwards cover both the close and the reload it starts.
    sdk().headlessViewer().queueOutcome(ShowOutcome::Close);
    interstitial().ShowInterstitialAd();
    runFor(2);
  }
};

TEST_F(FormatManagers, InterstitialIdsRotateFirstThenTheOthers) {
  const auto ids = adSettings::interstitialAdUnitIDs();
  ASSERT_EQ(ids.size(), 3u);
  for (int i = 0; i < 4; ++i) showAndCloseInterstitial();
  // Five loads are expected: one from the launch and one after each of the four closes. The index
  // runs 0, 1, 2 and then goes back to 1, so the first id is used once only.
  EXPECT_EQ(unitIdsOf(AdFormat::Interstitial), (std::vector<std::string>{ids[0], ids[1], ids[2], ids[1], ids[2]}));
  EXPECT_TRUE(interstitial().isInterstitialAdLoaded);
}

TEST_F(FormatManagers, AnInterstitialListOfOneIdStaysOnIt) {
  interstitial().interstitialAdUnitIDs.resize(1);
  showAndCloseInterstitial();
  showAndCloseInterstitial();
  // With a single id there is nothing to rotate to, so the index stays at 0 while loads still
  // happen: one at launch and two after the closes.
  EXPECT_EQ(interstitial()._interstitialCount, 0);
  EXPECT_EQ(loadsOf(AdFormat::Interstitial).size(), 3u);
}

TEST_F(FormatManagers, AnInterstitialClosedOfflineIsReloadedByTheReconnect) {
  sdk().headlessViewer().queueOutcome(ShowOutcome::Close);
  interstitial().ShowInterstitialAd();
  // Two frames are enough for the ad to open and close, but not for its delayed reload to run. The
  // network can thus be taken away between the close and the reload.
  frames(2);
  setNet(Reachability::NotReachable);
  runFor(7);  // past the cooldown
  EXPECT_EQ(loadsOf(AdFormat::Interstitial).size(), 1u) << "the reload stopped at its network check";
  EXPECT_FALSE(interstitial().isInterstitialAdLoaded) << "the shown ad is spent";
  setNet(Reachability::ViaLocalArea);
  runFor(3);
  // The launch accounts for the first initialize call and the reconnect for the second.
  EXPECT_EQ(ads().initializeCalls(), 2);
  EXPECT_EQ(loadsOf(AdFormat::Interstitial).size(), 2u) << "the reconnect loads the format again";
  EXPECT_TRUE(interstitial().heldReady());
  EXPECT_TRUE(interstitial().isInterstitialAdLoaded);
}

TEST_F(FormatManagers, AFailedShowLowersTheLoadedFlagAndDoesNotReload) {
  ads().config(AdFormat::Interstitial).failure = AdFailure::Show;
  // Raised by hand so that the check below can see the failed show lower it again.
  All_AdsManager::_AdShownCheckForAppOpen = true;
  interstitial().ShowIntersetialAdForPopup();
  runFor(3);
  EXPECT_FALSE(interstitial().isInterstitialAdLoaded);
  EXPECT_FALSE(All_AdsManager::_AdShownCheckForAppOpen);
  // Still only the launch load: unlike a close, a failed show starts no reload.
  EXPECT_EQ(loadsOf(AdFormat::Interstitial).size(), 1u);
  EXPECT_TRUE(interstitial().interstitialAd) << "the failed ad stays held until the next request";
}

TEST_F(FormatManagers, ALoadFailureLeavesTheSlotEmptyAndIsNotRetried) {
  ads().config(AdFormat::Interstitial).failure = AdFailure::Load;
  // The launch ad was good, so the failure set above applies to this request alone.
  interstitial().RequestAndLoadInterstitialAd();  // destroys the held ad first
  runFor(3);
  EXPECT_FALSE(interstitial().isInterstitialAdLoaded) << "the flag follows the empty slot";
  EXPECT_FALSE(interstitial().interstitialAd);
  // The launch load plus the failed one. A retry within the three seconds would make it 3.
  EXPECT_EQ(loadsOf(AdFormat::Interstitial).size(), 2u);
}

// After a close the reload may find no ad (no fill, or the network drops).
// The loaded flag then says so, and the next reconnect loads the format
// again instead of trusting a flag left up.
TEST_F(FormatManagers, AFailedReloadAfterACloseIsLoadedByTheNextReconnect) {
  // One row for each format that reloads after a close: its name, a reader for its loaded flag and
  // the way a game screen shows it.
  struct Case {
    AdFormat format;
    std::function<bool()> loaded;
    std::function<void()> show;
  };
  const Case cases[] = {
      {AdFormat::Interstitial, [this] { return interstitial().isInterstitialAdLoaded; },
       [this] { all().Show_InterstitialAds(); }},
      {AdFormat::Rewarded, [this] { return rewarded().isRewardedAdLoaded; }, [this] { all().Show_RewardedAds([] {}); }},
      {AdFormat::RewardedInterstitial, [this] { return rewardedInterstitial().isRewardedInterstitialAdLoaded; },
       [this] {
         // Show_RewardedAds prefers the rewarded ad, so with that slot full the rewarded
         // interstitial would never be reached.
         rewarded().rewardedAd.reset();  // so that the fallback is the one shown
         all().Show_RewardedAds([] {});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(sky::adFormatName(c.format));
    // Each format gets a fresh start, so an empty slot or a changed config from the previous row
    // cannot leak in.
    restart();
    launchWithAllLoaded();
    ASSERT_TRUE(c.loaded());
    // Set only after everything has loaded: the ad in hand still shows, and just its reload comes
    // back empty.
    ads().config(c.format).fill = false;
    sdk().headlessViewer().queueOutcome(ShowOutcome::Close);
    c.show();
    runFor(2);
    ASSERT_FALSE(ads().presentedAd()) << "shown and closed";
    // Taken after the failed reload, so that request is already counted and the reconnect must add
    // exactly one more.
    const std::size_t before = loadsOf(c.format).size();
    EXPECT_FALSE(c.loaded()) << "the reload found no ad";
    ads().config(c.format).fill = true;
    // No offline step comes first; the change to the carrier network is enough to bring the load.
    setNet(Reachability::ViaCarrier);
    runFor(3);
    EXPECT_EQ(loadsOf(c.format).size(), before + 1) << "the reconnect asked for it";
    EXPECT_TRUE(c.loaded());
  }
}

// An interstitial asked for while the app-open ad is on screen is refused by
// the SDK; the interstitial is still good and the flag stays up.
TEST_F(FormatManagers, ARefusedShowKeepsTheAdAndItsFlag) {
  ASSERT_TRUE(appOpen().heldReady());
  appOpen().ShowAppOpenAd();
  frames(2);
  ASSERT_TRUE(ads().presentedAd());
  interstitial().ShowInterstitialAd();
  frames(2);
  EXPECT_TRUE(interstitial().heldReady());
  EXPECT_TRUE(interstitial().isInterstitialAdLoaded);
  // Closed by hand, because the interstitial can only open once no other full-screen ad is up.
  ads().presentedAd()->dismiss(false);  // the app-open ad closes
  frames(2);
  sdk().headlessViewer().queueOutcome(ShowOutcome::Close);
  interstitial().ShowInterstitialAd();
  frames(2);
  EXPECT_TRUE(presented(AdFormat::Interstitial)) << "the kept ad shows next time";
}

TEST_F(FormatManagers, TwoPendingLoadsEachTakeTheSlotAndTheDisplacedAdIsNotDestroyed) {
  // The first load is due at 1.0 s. The second starts at 0.5 s with 0.2 s latency and is due at
  // 0.7 s, so the later request finishes first.
  ads().config(AdFormat::Rewarded).latencySeconds = 1;
  rewarded().RequestAndLoadRewardedAd();
  runFor(0.5);
  ads().config(AdFormat::Rewarded).latencySeconds = 0.2f;
  rewarded().RequestAndLoadRewardedAd();
  runFor(0.4);
  // Read at about 0.9 s, between the two completions; the slower one has arrived by 1.4 s.
  auto early = rewarded().rewardedAd;
  ASSERT_TRUE(early);
  runFor(0.5);
  EXPECT_NE(rewarded().rewardedAd, early) << "the slower completion takes the slot";
  // A request destroys the ad held at that moment, but both requests were made before either ad
  // arrived, so neither destroys the other's result.
  EXPECT_TRUE(early->canShowAd()) << "the ad it displaced is not destroyed";
}

TEST_F(FormatManagers, ThreeFailedAppOpenShowsReloadAfter2And4And8Seconds) {
  ads().config(AdFormat::AppOpen).failure = AdFailure::Show;
  // With no load latency the measured time is the retry delay alone, and the new ad is ready for
  // the next round.
  ads().config(AdFormat::AppOpen).latencySeconds = 0;
  std::vector<double> delays;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(appOpen().heldReady()) << attempt;
    const double shownAt = now();
    const std::size_t before = loadsOf(AdFormat::AppOpen).size();
    appOpen().ShowAppOpenAd();
    while (loadsOf(AdFormat::AppOpen).size() == before && now() - shownAt < 20) frames(1);
    // The wait gives up after 20 seconds. The last load is then older than the show and the delay
    // is not positive, so a missing retry fails the checks below instead of hanging the test.
    delays.push_back(loadsOf(AdFormat::AppOpen).back().time - shownAt);
    EXPECT_EQ(appOpen().appOpenRetryAttempt, attempt);
    // Lets the reloaded ad land in the slot before the next round asserts that it is held.
    frames(2);
  }
  ASSERT_EQ(delays.size(), 3u);
  // The delay doubles with each attempt: 2, 4, 8. Loads are only noticed once a frame, hence the
  // tolerance of a few frames.
  EXPECT_NEAR(delays[0], 2, 3 * kFrame);
  EXPECT_NEAR(delays[1], 4, 3 * kFrame);
  EXPECT_NEAR(delays[2], 8, 3 * kFrame);
  // A successful open resets the series.
  ads().config(AdFormat::AppOpen).failure = AdFailure::None;
  appOpen().ShowAppOpenAd();
  frames(2);
  EXPECT_EQ(appOpen().appOpenRetryAttempt, 0);
}

TEST_F(FormatManagers, AnExpiredAppOpenAdIsNeitherShownNorReplaced) {
  ASSERT_TRUE(appOpen().heldReady());
  // Expiry is kept in wall-clock time, not engine time, so runFor cannot age the ad and the test
  // has to move the expiry itself.
  EXPECT_GT(appOpen().appOpenExpireTime, std::chrono::system_clock::now() + std::chrono::minutes(239));
  appOpen().appOpenExpireTime = std::chrono::system_clock::now() - std::chrono::seconds(1);
  appOpen().ShowAppOpenAd();
  runFor(2);
  EXPECT_FALSE(ads().presentedAd());
  // Being held ready says nothing about expiry: the ad stays in its slot, and since no new load
  // was made, later shows would meet the same expired ad.
  EXPECT_TRUE(appOpen().heldReady());
  EXPECT_EQ(loadsOf(AdFormat::AppOpen).size(), 1u);
}

// The standard banner's showing mark and what is on screen, step by step.
TEST_F(FormatManagers, BannerIsShowingThroughRequestShowHideAndDestroy) {
  // The steps form one continuous story: each starts from the banner state the previous one left,
  // so inserting or reordering rows changes what the later rows must expect.
  enum Op { Request, Show, Hide, Destroy, GoOffline, GoOnline, AppOpenClosed };
  struct Step {
    // The two expectations are separate because the mark records that a show was asked for, while
    // visibility also needs a view and a network.
    Op op;
    bool showing;  // bannerIsshowing afterwards
    bool visible;  // the banner on screen afterwards
    const char* what;
  };
  const std::vector<Step> steps = {
      {Show, true, true, "shown once loaded"},
      {Request, true, false, "a request hides it until the next show"},
      {Show, true, true, "shown again"},
      {Hide, false, false, "hidden"},
      {GoOffline, false, false, "offline"},
      {Show, true, false, "offline: the mark goes up, nothing is shown"},
      {Destroy, false, false, "destroyed offline: only hidden"},
      {GoOnline, false, false, "online again"},
      {Show, true, true, "the old view is still there"},
      {Destroy, false, false, "destroyed online"},
      {Show, true, false, "no view: nothing shown, the mark goes up"},
      {Hide, false, false, "hidden"},
      {AppOpenClosed, true, false, "an app-open ad closed where no banner was: shown, but there is no view"},
      {Request, true, false, "a new view, hidden"},
      {Show, true, true, "shown"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    switch (s.op) {
      case Request:
        banner().RequestBannerAd();
        // A request is the one step that has to wait for a load; the others take effect by the
        // next frame.
        runFor(1);
        break;
      case Show: banner().ShowBannerAd(); break;
      case Hide: banner().HideBannerAd(); break;
      case Destroy: banner().DestroyBannerAd(); break;
      case GoOffline: setNet(Reachability::NotReachable); break;
      case GoOnline: setNet(Reachability::ViaLocalArea); break;
      case AppOpenClosed: all().show_banner_After_Closeapp_open(); break;
    }
    frames(1);
    EXPECT_EQ(All_AdsManager::bannerIsshowing, s.showing);
    EXPECT_EQ(!ads().visibleBanners().empty(), s.visible);
  }
  // The table destroys the banner twice, but the offline destroy only hides it, so the index moved
  // once, from 0 to 1. The last request then used the second id.
  EXPECT_EQ(banner()._bannerCount, 1) << "the online destroy advanced the unit id";
  EXPECT_EQ(loadsOf(AdFormat::Banner).back().unitId, adSettings::bannerAdUnitIDs()[1]);
}

TEST_F(FormatManagers, ShowBeforeTheFirstLoadOrOfflineShowsNothingButRaisesTheMark) {
  setNet(Reachability::NotReachable);
  banner().ShowBannerAd();
  EXPECT_TRUE(All_AdsManager::bannerIsshowing);
  EXPECT_TRUE(ads().visibleBanners().empty()) << "the request left it hidden and show needs the network";
  RectBanner_AdManager& rect = *RectBanner_AdManager::Instance;
  setNet(Reachability::ViaLocalArea);
  // The offline show above left the mark up; it has to be lowered first or the next check could
  // not tell whether the rectangle banner raised it.
  All_AdsManager::bannerIsshowing = false;
  rect.ShowRectBannerAd();
  EXPECT_FALSE(All_AdsManager::bannerIsshowing) << "the rectangle banner never touches the mark";
  // No rectangle banner was requested, and showing one does not create its view.
  EXPECT_FALSE(rect.bannerViewRect);
}

TEST_F(FormatManagers, AnAppOpenAdClosingShowsTheStandardBannerEvenIfItWasNotShowing) {
  ASSERT_FALSE(All_AdsManager::bannerIsshowing);
  appOpen().ShowAppOpenAd();
  frames(1);
  ASSERT_TRUE(presented(AdFormat::AppOpen));
  // No outcome is queued here, so the viewer ends the ad by itself within these two seconds.
  runFor(2);
  EXPECT_TRUE(All_AdsManager::bannerIsshowing);
  EXPECT_TRUE(banner().bannerView->isVisible());
}

TEST_F(FormatManagers, BannerLoadFailureLowersTheFlagAndRequestsNeedMemory) {
  ads().config(AdFormat::Banner).fill = false;
  banner().RequestBannerAd();
  runFor(1);
  EXPECT_FALSE(banner().isBannerAdLoaded);
  ads().config(AdFormat::Banner).fill = true;
  // Memory equal to the limit is the edge case: the comparison is strict, so this request is
  // refused too.
  device.setSystemMemoryMb(banner().RAM_CHECK);
  const std::size_t before = loadsOf(AdFormat::Banner).size();
  banner().RequestBannerAd();
  EXPECT_EQ(loadsOf(AdFormat::Banner).size(), before) << "memory must be above RAM_CHECK";
}

TEST_F(FormatManagers, TheAdaptiveBannerLoadsAtFullWidthAndLogsItsSize) {
  Logs logs;
  all().isShowLogs = true;
  AdaptiveBanner_AdManager& adaptive = *AdaptiveBanner_AdManager::Instance;
  adaptive.RequestAdaptiveBannerAd();
  runFor(1);
  ASSERT_TRUE(adaptive.isAdaptiveBannerAdLoaded);
  EXPECT_TRUE(AdaptiveBanner_AdManager::isAdaptiveBannerAdLoaded_onMainMenu);
  EXPECT_EQ(adaptive.bannerViewAdaptive->size().width, ads().screenWidthDp());
  EXPECT_TRUE(logs.contains("Ad Height: "));
  adaptive.ShowAdaptiveBannerAd();
  EXPECT_EQ(ads().visibleBanners().size(), 1u);
  // The mark belongs to the standard banner, even with the adaptive one on screen.
  EXPECT_FALSE(All_AdsManager::bannerIsshowing);
}

TEST_F(FormatManagers, ManagerLogTextsFollowTheirFormat) {
  Logs logs;
  all().isShowLogs = true;
  // Only this format fails, so one run yields both the failure text and the loaded text.
  ads().config(AdFormat::RewardedInterstitial).failure = AdFailure::Load;
  rewarded().RequestAndLoadRewardedAd();
  rewardedInterstitial().RequestAndLoadRewardedInterstitialAd();
  appOpen().RequestAndLoadAppOpenAd();
  runFor(2);
  for (const char* line : {"Requesting Rewarded ad.", "Loading rewarded ad.", "Requesting Rewarded Interstitial ad.",
                           "Loading rewarded interstitial ad.", "Requesting App Open ad.", "Destroying app open ad.",
                           "Loading app open ad."})
    EXPECT_TRUE(logs.contains(line)) << line;
  EXPECT_TRUE(logs.contains("Rewarded interstitial ad failed to load an ad with error : Code 0"));
  EXPECT_TRUE(logs.contains("Rewarded ad loaded with response : "));

  // Without this, lines from the first half would satisfy or break the checks below.
  logs.lines.clear();
  all().isShowLogs = false;
  // The earlier request left a rewarded ad in the slot, so this one has something to destroy and
  // log.
  rewarded().RequestAndLoadRewardedAd();
  EXPECT_TRUE(logs.contains("Destroying rewarded ad.")) << "written whatever isShowLogs says";
  EXPECT_FALSE(logs.contains("Requesting Rewarded ad."));
}

TEST_F(FormatManagers, AManagerWithoutUnitIdsSaysSoAndRequestsNothing) {
  Logs logs;
  interstitial().interstitialAdUnitIDs.clear();
  RectBanner_AdManager::Instance->rectBannerAdUnitIDs.clear();
  // Counted after launch, so the start-up loads are in the figure and any further request shows as
  // a difference.
  const std::size_t before = ads().loadRequests().size();
  interstitial().RequestAndLoadInterstitialAd();
  RectBanner_AdManager::Instance->RequestRectBannerAd();
  runFor(1);
  EXPECT_EQ(ads().loadRequests().size(), before);
  EXPECT_TRUE(logs.contains("warning: AdsManager (Interstitial_AdManager): no ad unit ids are set"));
  EXPECT_TRUE(logs.contains("warning: AdsManager (RectBanner_AdManager): no ad unit ids are set"));
}
