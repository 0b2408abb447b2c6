// The show operations of the orchestrator and the rewarded-callback rules.
#include "AdsRig.h"

using namespace sky;
using namespace ads_test;

// Drives the show operations of All_AdsManager against ads that have already loaded. SetUp runs
// the launch and the main-menu requests, so a test begins with ads held ready. It then queues what
// the headless viewer will do with the ad, calls a show operation with a counting callback, and
// advances frames so that the SDK can raise its events before the counts are read. Tests that need
// a format without fill restart the engine first, because the loads made in SetUp have already
// been answered.
class AdsShow : public AdsRig {
 protected:
  void SetUp() override { launchWithAllLoaded(); }
  // A callback that counts its runs in `runs`.
  RewardedCallback counter(int& runs) {
    return [&runs] { ++runs; };
  }
  // Tests queue the outcome before the show call. A show with nothing queued earns its reward,
  // which the second request of the two-request test relies on.
  void play(ShowOutcome outcome) { sdk().headlessViewer().queueOutcome(outcome); }
};

TEST_F(AdsShow, RewardedCallbackRunsOnlyWhenTheRewardIsEarned) {
  struct Case {
    const char* what;
    ShowOutcome outcome;
    bool offline;
    bool unfilled;
    bool showFails;
    int runs;
    bool shown;
  };
  for (const Case& c : {Case{"watched to the end", ShowOutcome::Earn, false, false, false, 1, true},
                        Case{"closed early", ShowOutcome::Close, false, false, false, 0, true},
                        Case{"clicked and left", ShowOutcome::Click, false, false, false, 0, true},
                        Case{"offline", ShowOutcome::Earn, true, false, false, 0, false},
                        Case{"neither kind filled", ShowOutcome::Earn, false, true, false, 0, false},
                        Case{"the show fails", ShowOutcome::Earn, false, false, true, 0, false}}) {
    SCOPED_TRACE(c.what);
    restart();
    // Fill matters when an ad loads, so it is switched off after restart has built the new SDK and
    // before the launch sends its requests.
    if (c.unfilled) {
      ads().config(AdFormat::Rewarded).fill = false;
      ads().config(AdFormat::RewardedInterstitial).fill = false;
    }
    launchWithAllLoaded();
    // Set after loading, so the ad is held ready and the failure strikes at the show itself.
    if (c.showFails) ads().config(AdFormat::Rewarded).failure = AdFailure::Show;
    if (c.offline) setNet(Reachability::NotReachable);
    play(c.outcome);
    int runs = 0;
    Logs logs;
    all().isShowLogs = true;
    all().Show_RewardedAds(counter(runs));
    frames(1);
    EXPECT_EQ(presented(AdFormat::Rewarded), c.shown);
    // A clicked ad waits for the player to return; the foreground notice supplies that, and the
    // two seconds after it let the ad close.
    runFor(1.5);
    sdk().appState().notify(AppState::Foreground);  // back from a click
    runFor(2);
    EXPECT_EQ(runs, c.runs);
    EXPECT_FALSE(ads().presentedAd());
    if (c.unfilled) {
      EXPECT_TRUE(logs.contains("Rewarded ad is not ready yet."));
    }
  }
}

TEST_F(AdsShow, OfTwoRequestsOnlyTheOneWhoseAdEarnsRuns) {
  int first = 0, second = 0, third = 0;
  play(ShowOutcome::Close);
  all().Show_RewardedAds(counter(first));
  runFor(3);  // closed early, reloaded
  ASSERT_TRUE(rewarded().heldReady());
  all().Show_RewardedAds(counter(second));
  runFor(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // The same through the rewarded interstitial: the rewarded ad is closed
  // early and still reloading when the second call comes.
  ads().config(AdFormat::Rewarded).latencySeconds = 30;
  // The 30 s latency outlasts the 2 s run, so no rewarded ad is held when the second call comes
  // and it must take the rewarded interstitial path.
  play(ShowOutcome::Close);
  all().Show_RewardedAds(counter(first));
  runFor(2);
  ASSERT_FALSE(rewarded().heldReady());
  all().Show_RewardedAds(counter(third));
  frames(1);
  EXPECT_TRUE(presented(AdFormat::RewardedInterstitial));
  runFor(2);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(first, 0) << "the stored callback of the early-closed ad is never run by another call's ad";
  EXPECT_TRUE(static_cast<bool>(rewarded()._RewardedCallback)) << "it stays stored until the next rewarded show";
}

TEST_F(AdsShow, RewardedInterstitialIsTheFallbackWhenNoRewardedAdIsReady) {
  restart();
  ads().config(AdFormat::Rewarded).fill = false;
  launchWithAllLoaded();
  ASSERT_FALSE(rewarded().isRewardedAdLoaded);
  ASSERT_TRUE(rewardedInterstitial().heldReady());
  int runs = 0;
  all().Show_RewardedAds(counter(runs));
  frames(1);
  EXPECT_TRUE(presented(AdFormat::RewardedInterstitial));
  runFor(2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(static_cast<bool>(all()._RewardedCallback)) << "run once and cleared";
  EXPECT_EQ(loadsOf(AdFormat::RewardedInterstitial).size(), 2u) << "reloaded at once after closing";
}

TEST_F(AdsShow, ARewardCallbackMayAskForTheNextRewardedAd) {
  int runs = 0;
  all().Show_RewardedAds([&] {
    ++runs;
    // Stored while the first callback is still running, so clearing after the run would lose it.
    // Adding 10 makes a wrong run of the new callback visible: the count would be 11, not 1.
    rewarded()._RewardedCallback = [&] { runs += 10; };
  });
  runFor(2);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(static_cast<bool>(rewarded()._RewardedCallback)) << "what the callback stored is kept";
}

TEST_F(AdsShow, InterstitialShowsOnlyOnlineAndWhenReady) {
  // The interstitial is already loaded, so being offline is what stops this first call.
  setNet(Reachability::NotReachable);
  all().Show_InterstitialAds();
  frames(1);
  EXPECT_FALSE(ads().presentedAd());
  setNet(Reachability::ViaLocalArea);
  all().Show_InterstitialAdsfloring();  // nothing fills the floor slot: the regular one is shown
  frames(1);
  EXPECT_TRUE(presented(AdFormat::Interstitial));
  EXPECT_TRUE(All_AdsManager::_AdShownCheckForAppOpen);
  Logs logs;
  all().isShowLogs = true;
  all().Show_InterstitialAds();  // the shown one cannot be shown again
  EXPECT_TRUE(logs.contains("Interstitial ad is not ready yet."));
}

TEST_F(AdsShow, GrantRewardRunsItsCallbackOnceAndClearsIt) {
  int runs = 0;
  all()._RewardedCallback = counter(runs);
  all().GrantReward();
  // The second call finds the callback cleared and must leave the count at 1.
  all().GrantReward();
  EXPECT_EQ(runs, 1);
}
