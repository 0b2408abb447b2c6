// The orchestrator's network watch, its cooldown, the reconnect path and the
// app-state handling.
#include <set>

#include "AdsRig.h"
#include "ads/AdSettings.h"

using namespace sky;
using namespace ads_test;

class AdsNetwork : public AdsRig {
 protected:
  // Compares request times with engine time, t included; passing 0 covers the whole run. Repeated
  // requests for a format collapse into one entry, so tests that care about the number use loadsOf
  // instead.
  std::set<AdFormat> formatsRequestedSince(double t) {
    std::set<AdFormat> out;
    for (const auto& r : ads().loadRequests())
      if (r.time >= t) out.insert(r.format);
    return out;
  }
};

TEST_F(AdsNetwork, AChangeInsideTheCooldownIsDroppedAndOneOutsideStartsTheSdkThroughTheReconnectPath) {
  // Set before launch, so the app starts offline and no SDK start has happened when the first
  // change arrives.
  setNet(Reachability::NotReachable);
  launch();
  runFor(3);
  setNet(Reachability::ViaLocalArea);  // 3 s after engine time 0: inside the cooldown
  runFor(4);
  EXPECT_EQ(ads().initializeCalls(), 0) << "dropped, and nothing retries it";
  // The dropped change still updates the stored network state, so the next step must switch to
  // another kind of connection to count as a change.
  EXPECT_TRUE(all().isNetworkAvailable);
  EXPECT_EQ(all().previousReachability, Reachability::ViaLocalArea);

  setNet(Reachability::ViaCarrier);  // a switch between two reachable kinds counts
  const double changedAt = now();
  runFor(3);
  EXPECT_EQ(ads().initializeCalls(), 1);
  // Despite its name the field holds the engine time of the last attempt, not an elapsed time, so
  // it is compared with changedAt.
  EXPECT_NEAR(all().timeSinceLastAdRequest, changedAt, 2 * kFrame);
  EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(true));
  EXPECT_EQ(formatsRequestedSince(0),
            (std::set<AdFormat>{AdFormat::MediumRectangle, AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                AdFormat::RewardedInterstitial, AdFormat::AppOpen}))
      << "every format whose loaded flag is down";
  EXPECT_TRUE(all().appStateHandlerRegistered());
  EXPECT_EQ(sdk().analytics().checksStarted(), 0) << "the reconnect path does not repeat the analytics check";
}

TEST_F(AdsNetwork, AReconnectRequestsOnlyTheMissingFormats) {
  launch();
  runFor(6);  // banner, interstitial and app open loaded; the cooldown has passed
  // The expected set below leaves the banner out, which only makes sense if it has loaded by now.
  ASSERT_TRUE(banner().isBannerAdLoaded);
  const double changedAt = now();
  setNet(Reachability::ViaCarrier);  // never dropped: the SDK starts again anyway
  runFor(3);
  EXPECT_EQ(ads().initializeCalls(), 2);
  EXPECT_EQ(formatsRequestedSince(changedAt),
            (std::set<AdFormat>{AdFormat::MediumRectangle, AdFormat::Rewarded, AdFormat::RewardedInterstitial}));
  // The reconnect requests come 0.2 s apart, after the 0.1 s wait and the start-up.
  const auto rect = loadsOf(AdFormat::MediumRectangle);
  const auto rewardedLoads = loadsOf(AdFormat::Rewarded);
  // Asserted rather than expected, because the lines below index the first element.
  ASSERT_EQ(rect.size(), 1u);
  ASSERT_EQ(rewardedLoads.size(), 1u);
  EXPECT_NEAR(rect[0].time - changedAt, 0.1 + ads().initLatencySeconds + 0.2, 3 * kFrame);
  // The gap is three steps of 0.2 s. At most one other requested format can fall between, so a
  // step takes its time even when its format is skipped.
  EXPECT_NEAR(rewardedLoads[0].time - rect[0].time, 0.6, 2 * kFrame);

  // Back to the local network 3 s after that attempt: inside its cooldown.
  setNet(Reachability::ViaLocalArea);
  runFor(3);
  EXPECT_EQ(ads().initializeCalls(), 2);
}

TEST_F(AdsNetwork, OfflineThenBackOnlineRestartsThroughTheReconnectPath) {
  launch();
  runFor(2);
  setNet(Reachability::NotReachable);
  // Long enough for the cooldown to pass, so coming back online is not dropped.
  runFor(6);
  EXPECT_FALSE(all().isNetworkAvailable);
  EXPECT_FALSE(interstitial().isInterstitialAdLoaded) << "its load was pending when the network went";
  setNet(Reachability::ViaLocalArea);
  runFor(3);
  // One start from the launch and one from the return; going offline adds none.
  EXPECT_EQ(ads().initializeCalls(), 2);
  EXPECT_TRUE(interstitial().isInterstitialAdLoaded);
  EXPECT_TRUE(appOpen().isAppOpenAdLoaded);
  EXPECT_EQ(loadsOf(AdFormat::Banner).size(), 1u) << "the banner had loaded and is not asked for again";
}

TEST_F(AdsNetwork, AReconnectStartUpFailureIsOnlyLogged) {
  launch();
  runFor(6);
  // Set after the launch has started the SDK, so the failure falls on the reconnect's start and
  // not on the first one.
  ads().setNextInit(InitOutcome::Fail);
  setNet(Reachability::ViaCarrier);
  runFor(3);
  EXPECT_EQ(ads().initializeCalls(), 2);
  EXPECT_EQ(All_AdsManager::_isInitialized, std::optional<bool>(true)) << "kept from the first start";
  // This format shows that the requests were held back: the launch does not ask for it, while a
  // successful reconnect does.
  EXPECT_TRUE(loadsOf(AdFormat::MediumRectangle).empty());
}

TEST_F(AdsNetwork, NoReconnectOnDevicesWithoutEnoughMemory) {
  // Exactly the limit already counts as too little memory. It is set before launch, so the zero
  // starts expected below cover both the launch and the reconnect.
  device.setSystemMemoryMb(adSettings::Init_RAM);
  launch();
  runFor(6);
  const double changedAt = now();
  setNet(Reachability::ViaCarrier);
  runFor(3);
  EXPECT_EQ(ads().initializeCalls(), 0);
  EXPECT_NEAR(all().timeSinceLastAdRequest, changedAt, 2 * kFrame) << "the attempt still counts for the cooldown";
}

TEST_F(AdsNetwork, BackgroundMutesAndForegroundShowsTheAppOpenAdBehindWhichTheBannerHides) {
  launch();
  runFor(3);
  banner().ShowBannerAd();
  frames(1);
  // The banner must be up first, or its hiding and return below would prove nothing.
  ASSERT_TRUE(banner().bannerView->isVisible());
  sdk().appState().notify(AppState::Background);
  EXPECT_EQ(Audio::volume(), 1) << "the action runs during the next update";
  frames(1);
  EXPECT_EQ(Audio::volume(), 0);
  sdk().appState().notify(AppState::Foreground);
  frames(1);
  // Sound returns with the foreground event itself, while the app-open ad is still on screen.
  EXPECT_EQ(Audio::volume(), 1);
  EXPECT_TRUE(presented(AdFormat::AppOpen));
  EXPECT_FALSE(banner().bannerView->isShown()) << "hidden behind the app-open ad";
  EXPECT_FALSE(All_AdsManager::bannerIsshowing);
  runFor(1.5);  // the player watches it to the end
  EXPECT_FALSE(ads().presentedAd());
  // Nothing in the test shows the banner again; closing the app-open ad brings it back.
  EXPECT_TRUE(All_AdsManager::bannerIsshowing);
  EXPECT_TRUE(banner().bannerView->isVisible());
  EXPECT_EQ(appOpen()._appOpenCount, 1) << "closing advances the unit id";
  EXPECT_EQ(loadsOf(AdFormat::AppOpen).size(), 2u) << "and reloads";
}

TEST_F(AdsNetwork, AfterAClickedInterstitialNoAppOpenAdUntilTheNextFullScreenAdLoads) {
  launch();
  runFor(3);
  // Queued before the ad is shown, so that this showing ends in a click.
  sdk().headlessViewer().queueOutcome(ShowOutcome::Click);
  all().Show_InterstitialAds();
  runFor(1.5);
  EXPECT_TRUE(All_AdsManager::_AdShownCheckForAppOpen);
  EXPECT_EQ(sdk().appState().state(), AppState::Background) << "the click left the app";
  EXPECT_EQ(Audio::volume(), 0);
  // No Background event is sent by hand before this one, since the click has already moved the app
  // there.
  sdk().appState().notify(AppState::Foreground);
  frames(2);
  EXPECT_FALSE(presented(AdFormat::AppOpen)) << "an interstitial was seen";
  EXPECT_FALSE(presented(AdFormat::Interstitial)) << "coming back closed it";
  runFor(1.5);  // the interstitial closed and reloaded
  // The flag that held app-open ads back is cleared by the reload, so the next return to the app
  // may show one.
  EXPECT_FALSE(All_AdsManager::_AdShownCheckForAppOpen);
  sdk().appState().notify(AppState::Background);
  sdk().appState().notify(AppState::Foreground);
  frames(2);
  EXPECT_TRUE(presented(AdFormat::AppOpen));
}

TEST_F(AdsNetwork, TheAppOpenPauseAfterAClickedInterstitialEndsWhenItsReloadFails) {
  launch();
  runFor(3);
  // Switched off only after the first interstitial has loaded, so there is still one to show and
  // click.
  ads().config(AdFormat::Interstitial).fill = false;  // the reload after the click finds nothing
  sdk().headlessViewer().queueOutcome(ShowOutcome::Click);
  all().Show_InterstitialAds();
  runFor(1.5);
  ASSERT_TRUE(All_AdsManager::_AdShownCheckForAppOpen);
  sdk().appState().notify(AppState::Foreground);
  runFor(1.5);  // the interstitial closed; its reload settled without an ad
  EXPECT_FALSE(interstitial().isInterstitialAdLoaded);
  // A failed reload must clear the flag as well; if only a loaded ad did, app-open ads would stay
  // off here.
  EXPECT_FALSE(All_AdsManager::_AdShownCheckForAppOpen);
  sdk().appState().notify(AppState::Background);
  sdk().appState().notify(AppState::Foreground);
  frames(2);
  EXPECT_TRUE(presented(AdFormat::AppOpen)) << "app-open ads are back on";
}

TEST_F(AdsNetwork, SeveralReconnectsStillHandleEachStateChangeOnce) {
  launch();
  runFor(6);
  // Each value differs from the one before, and the 6 s runs keep both changes outside the
  // cooldown, so each causes a reconnect.
  for (Reachability r : {Reachability::ViaCarrier, Reachability::ViaLocalArea}) {
    setNet(r);
    runFor(6);
  }
  // The launch plus two reconnects. Without this check, the single log line below could simply
  // mean that no reconnect took place.
  EXPECT_EQ(ads().initializeCalls(), 3);
  Logs logs;
  device.setDevelopmentBuild(false);
  all().isShowLogs = true;
  sdk().appState().notify(AppState::Background);
  int seen = 0;
  for (const auto& l : logs.lines) seen += l == "App State is Background";
  // A handler added again by each reconnect would log the line three times. No frame runs after
  // the event, so the line is logged during notify, unlike the muting, which waits for the next
  // update.
  EXPECT_EQ(seen, 1);
}
