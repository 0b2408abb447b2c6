// The ad SDK stand-in: start-up, loads, banner views, full-screen shows and
// the headless viewer.
#include <optional>
#include <string>
#include <vector>

#include "SdkRig.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/FullScreenAd.h"

using namespace sky;
using namespace sdk_test;

class AdSdkStandIn : public SdkRig {
 protected:
  AdSdk& ads() { return services->ads(); }
  // Loads one ad of `format`; returns it (null on error, with `error` set).
  std::shared_ptr<FullScreenAd> loadOne(AdFormat format, std::optional<AdError>* error = nullptr) {
    std::shared_ptr<FullScreenAd> got;
    bool done = false;
    // An orientation goes with every load because an app-open load fails without one.
    ads().load(
        format, "unit-1", AdRequest{},
        [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
          got = std::move(ad);
          // Assigned on success too, when e is empty, so an error from an earlier load does not
          // linger in the caller's variable.
          if (error) *error = e;
          done = true;
        },
        ScreenOrientation::LandscapeLeft);
    // 600 frames are 10 s of engine time, a cap that turns a load which never answers into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 600 && !done; ++i) frames(1);
    EXPECT_TRUE(done);
    return got;
  }
  // Records the events of `ad` in order.
  void record(FullScreenAd& ad, std::vector<std::string>& log) {
    // The handlers hold the log by reference, so it has to exist for as long as the ad can raise
    // events.
    ad.onAdFullScreenContentOpened = [&] { log.push_back("opened"); };
    ad.onAdImpressionRecorded = [&] { log.push_back("impression"); };
    ad.onAdPaid = [&](const AdValue&) { log.push_back("paid"); };
    ad.onAdClicked = [&] { log.push_back("clicked"); };
    ad.onAdFullScreenContentClosed = [&] { log.push_back("closed"); };
    ad.onAdFullScreenContentFailed = [&](const AdError& e) { log.push_back("failed " + std::to_string(e.code)); };
  }
};

TEST_F(AdSdkStandIn, StartUpCompletesAfterItsLatencyOrFailsOrThrows) {
  ads().setRaiseAdEventsOnMainThread(true);
  struct Case {
    InitOutcome outcome;
    Reachability net;
    bool status;
  };
  for (const Case& c : {Case{InitOutcome::Ok, Reachability::ViaLocalArea, true},
                        Case{InitOutcome::Fail, Reachability::ViaLocalArea, false},
                        Case{InitOutcome::Ok, Reachability::NotReachable, false}}) {
    device.setReachability(c.net);
    ads().setNextInit(c.outcome);
    // The outer optional says whether the callback has run, the inner one whether it brought a
    // status. A failed start-up is a call with an empty status, which a single optional could not
    // tell from no call at all.
    std::optional<std::optional<InitializationStatus>> got;
    const double at = clock();
    ads().initialize([&](std::optional<InitializationStatus> s) { got = s; });
    // The queued outcome is used up by the call itself, before its callback arrives.
    EXPECT_EQ(ads().nextInit(), InitOutcome::Ok) << "one-shot";
    while (!got && clock() - at < 2) frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->has_value(), c.status);
    // Failures wait out the latency as well, even offline. The tolerance is two frames because the
    // callback can only land on a frame.
    EXPECT_NEAR(clock() - at, ads().initLatencySeconds, 2 * kFrame);
  }
  ads().setNextInit(InitOutcome::Throw);
  EXPECT_THROW(ads().initialize([](auto) {}), std::runtime_error);
  // Three cases and the call that threw: a start-up is counted even when it ends in an exception.
  EXPECT_EQ(ads().initializeCalls(), 4);
}

TEST_F(AdSdkStandIn, LoadsFollowTheFormatSettings) {
  struct Case {
    const char* what;
    bool fill;
    AdFailure failure;
    Reachability net;
    std::optional<int> errorCode;
  };
  for (const Case& c : {Case{"filled", true, AdFailure::None, Reachability::ViaCarrier, std::nullopt},
                        Case{"no fill", false, AdFailure::None, Reachability::ViaLocalArea, 3},
                        Case{"load failure", true, AdFailure::Load, Reachability::ViaLocalArea, 0},
                        Case{"offline", true, AdFailure::None, Reachability::NotReachable, 2}}) {
    SCOPED_TRACE(c.what);
    // The whole configuration is replaced, so nothing set for one row reaches the next. The 0.5 is
    // the latency in seconds that the timing check expects.
    ads().config(AdFormat::Rewarded) = AdFormatConfig{c.fill, 0.5f, c.failure};
    device.setReachability(c.net);
    std::optional<AdError> error;
    const double at = clock();
    auto ad = loadOne(AdFormat::Rewarded, &error);
    // A load brings either an ad or an error, and this line and the next hold it to exactly one of
    // them.
    EXPECT_EQ(ad != nullptr, !c.errorCode);
    EXPECT_EQ(error ? std::optional<int>(error->code) : std::nullopt, c.errorCode);
    if (c.net != Reachability::NotReachable) EXPECT_NEAR(clock() - at, 0.5, 2 * kFrame);
    else EXPECT_LT(clock() - at, 3 * kFrame) << "offline fails at once";
  }
}

TEST_F(AdSdkStandIn, LatencyIsUnscaledAndADropFailsPendingLoadsAtOnce) {
  // At this scale the 600 frames loadOne allows add only about 0.00001 s of scaled time, so a
  // latency counted in scaled time would not run out before it gives up.
  engine->setTimeScale(0.000001f);  // a paused game still receives its ad
  const double at = clock();
  ASSERT_TRUE(loadOne(AdFormat::Interstitial));
  EXPECT_NEAR(clock() - at, ads().config(AdFormat::Interstitial).latencySeconds, 2 * kFrame);

  std::optional<AdError> error;
  bool done = false;
  ads().load(AdFormat::Interstitial, "unit-1", AdRequest{}, [&](auto, std::optional<AdError> e) {
    error = e;
    done = true;
  });
  // Five frames, about 0.08 s, must stay below the format's latency. Otherwise the load would be
  // answered before the network drops and would carry no error.
  frames(5);
  device.setReachability(Reachability::NotReachable);
  EXPECT_TRUE(done) << "raised inside the drop: the main-thread option is off";
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 2);
}

TEST_F(AdSdkStandIn, AppOpenLoadsNeedAnOrientationAndUnitIdsMustNotBeEmpty) {
  std::vector<int> codes;
  // This load leaves out the orientation and the next one passes an empty unit id. Both are
  // refused with code 1 through the callback, not by an exception.
  ads().load(AdFormat::AppOpen, "unit", AdRequest{}, [&](auto, std::optional<AdError> e) { codes.push_back(e->code); });
  ads().load(AdFormat::Interstitial, "", AdRequest{},
             [&](auto, std::optional<AdError> e) { codes.push_back(e->code); });
  runFor(1);
  EXPECT_EQ(codes, (std::vector<int>{1, 1}));
}

TEST_F(AdSdkStandIn, EventsRaisedOnTheMainThreadWaitForTheNextUpdate) {
  auto ad = loadOne(AdFormat::Interstitial);
  std::vector<std::string> log;
  record(*ad, log);
  ad->show();
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression", "paid"})) << "option off: inside show()";

  ads().setRaiseAdEventsOnMainThread(true);
  auto second = loadOne(AdFormat::Rewarded);
  std::vector<std::string> log2;
  record(*second, log2);
  // The first ad was not dismissed and still holds the screen, which is why this show is refused.
  second->show();
  EXPECT_TRUE(log2.empty()) << "option on: during the next update";
  frames(1);
  EXPECT_EQ(log2, (std::vector<std::string>{"failed 1"})) << "another ad is on screen";
}

TEST_F(AdSdkStandIn, TheHeadlessPlayerEarnsClosesOrClicksAsQueued) {
  ads().setRaiseAdEventsOnMainThread(true);
  struct Case {
    std::optional<ShowOutcome> outcome;  // none: nothing queued
    std::vector<std::string> events;
    bool rewarded;
  };
  for (const Case& c :
       {Case{std::nullopt, {"opened", "impression", "paid", "reward", "closed"}, true},
        Case{ShowOutcome::Close, {"opened", "impression", "paid", "closed"}, false},
        Case{ShowOutcome::Click, {"opened", "impression", "paid", "clicked", "background", "closed"}, false}}) {
    // An ad can be shown only once, so each round loads its own.
    auto ad = loadOne(AdFormat::Rewarded);
    std::vector<std::string> log;
    record(*ad, log);
    // As the game does: the app-state work goes to the main thread.
    const int handler = services->appState().addHandler([&](AppState s) {
      if (s == AppState::Background) services->executor().post([&] { log.push_back("background"); });
    });
    // With nothing queued the viewer watches to the end: the first row gets the reward and then
    // the close.
    if (c.outcome) services->headlessViewer().queueOutcome(*c.outcome);
    ad->show([&](const Reward& r) {
      EXPECT_EQ(r.amount, 10);
      log.push_back("reward");
    });
    // One update delivers the events that show() queued; the ad itself stays presented until the
    // viewer's display time is over.
    frames(1);
    EXPECT_EQ(ads().presentedAd(), ad);
    // The extra 0.1 s is 6 frames, which leaves room for the closing events to pass through the
    // queue.
    runFor(services->headlessViewer().displaySeconds + 0.1);
    if (c.outcome == ShowOutcome::Click) {
      EXPECT_EQ(ads().presentedAd(), ad) << "on screen until the player comes back";
      // A click sends the app to the background, and the ad closes only on the return. The closed
      // event then needs one more update to reach the log.
      services->appState().notify(AppState::Foreground);
      frames(1);
    }
    EXPECT_EQ(log, c.events);
    EXPECT_FALSE(ads().presentedAd());
    EXPECT_FALSE(ad->canShowAd()) << "shown once";
    // The handler refers to this round's log. Left registered, it would write to a destroyed
    // vector when a later round goes to the background.
    services->appState().removeHandler(handler);
  }
}

TEST_F(AdSdkStandIn, ShowFailuresRaiseFailedToOpen) {
  ads().setRaiseAdEventsOnMainThread(true);
  auto ad = loadOne(AdFormat::Interstitial);
  std::vector<std::string> log;
  record(*ad, log);
  // Set after the load, so the load succeeds and only the show fails.
  ads().config(AdFormat::Interstitial).failure = AdFailure::Show;
  ad->show();
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"failed 0"}));
  EXPECT_EQ(ad->state(), FullScreenAd::State::ShowFailed);
  ad->destroy();
  // The setting is put back first, so the next failure comes from the state of the destroyed ad,
  // and its code is 1 where the forced failure gave 0.
  ads().config(AdFormat::Interstitial).failure = AdFailure::None;
  ad->show();
  frames(1);
  EXPECT_EQ(log.back(), "failed 1");
}

TEST_F(AdSdkStandIn, AShowRefusedWhileAnotherAdHoldsTheScreenLeavesTheAdReady) {
  ads().setRaiseAdEventsOnMainThread(true);
  auto first = loadOne(AdFormat::AppOpen);
  auto second = loadOne(AdFormat::Interstitial);
  std::vector<std::string> log;
  record(*second, log);
  first->show();
  second->show();
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"failed 1"}));
  EXPECT_TRUE(second->canShowAd()) << "refused, not spent";
  first->dismiss(false);
  frames(1);
  second->show();
  // No frame is stepped here: the state changes inside show() and only the events wait for the
  // update.
  EXPECT_EQ(second->state(), FullScreenAd::State::Showing);
}

TEST_F(AdSdkStandIn, BannerViewsShowWhenLoadedAndOnScreenAndRecordOneImpressionPerAd) {
  auto view = ads().createBannerView("banner-1", AdSize::banner(), AdPosition::Top);
  int loaded = 0, failed = 0, impressions = 0, paid = 0;
  view->onBannerAdLoaded = [&] { ++loaded; };
  view->onBannerAdLoadFailed = [&](const AdError&) { ++failed; };
  view->onAdImpressionRecorded = [&] { ++impressions; };
  view->onAdPaid = [&](const AdValue&) { ++paid; };
  EXPECT_TRUE(view->isShown()) << "a new view is on screen until hidden";
  view->loadAd(AdRequest{});
  view->loadAd(AdRequest{});  // the newer load replaces the older one
  runFor(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(impressions, 1);
  view->hide();
  view->show();
  EXPECT_EQ(impressions, 1) << "one impression per loaded ad";
  EXPECT_EQ(ads().visibleBanners().size(), 1u);

  ads().config(AdFormat::Banner).fill = false;
  view->loadAd(AdRequest{});
  runFor(1);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(view->isVisible()) << "a failed load leaves it empty";

  ads().config(AdFormat::Banner).fill = true;
  view->loadAd(AdRequest{});
  // Destroyed while its load is still pending, so the second that follows would bring the answer
  // if the view still listened.
  view->destroy();
  runFor(1);
  EXPECT_EQ(loaded, 1) << "a destroyed view raises nothing";
  EXPECT_TRUE(ads().visibleBanners().empty());
  // The paid count matches the single impression; neither the failed load nor the destroyed view
  // added one.
  EXPECT_EQ(paid, 1);

  auto rect = ads().createBannerView("rect-1", AdSize::mediumRectangle(), AdPosition::BottomLeft);
  // Only this format is set to no fill while the plain banner's fill is on again, so an empty view
  // shows that the size picked the settings.
  ads().config(AdFormat::MediumRectangle).fill = false;
  rect->loadAd(AdRequest{});
  runFor(1);
  EXPECT_FALSE(rect->hasAd()) << "the view's size says which format's settings apply";
  const AdSize adaptive = ads().anchoredAdaptiveBannerSize(ads().screenWidthDp());
  EXPECT_EQ(adaptive.format, AdFormat::AdaptiveBanner);
  EXPECT_GE(adaptive.height, 50);
  EXPECT_LE(adaptive.height, 90);
}

TEST_F(AdSdkStandIn, AThrowingHandlerDoesNotStopTheOthers) {
  auto ad = loadOne(AdFormat::Interstitial);
  ads().setRaiseAdEventsOnMainThread(true);
  int after = 0;
  ad->onAdFullScreenContentOpened = [] { throw std::runtime_error("handler bug"); };
  services->executor().post([&] { ++after; });
  ad->show();
  // The exception has to be caught inside the update. If it came out of tick(), it would end this
  // test before the check.
  frames(1);
  EXPECT_EQ(after, 1);
}
