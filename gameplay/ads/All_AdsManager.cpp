/*
 * Starts the ad SDK, spaces out the format managers' first requests and routes the game's show and
 * analytics calls. awake claims Instance and records the network state, then start launches
 * InitAdSDK, whose completion handler leads on to StartADsInit. update watches reachability and
 * runs a parallel reconnect chain. Format managers are looked up through their static Instance at
 * the moment of use, and a missing one is skipped. The SDK completion and app-state callbacks hold
 * a sky::Ref to this object and test it before use.
 */
#include "ads/All_AdsManager.h"

#include "platform/input/Input.h"

#include "ads/AdsShared.h"
#include "ads/AnalyticsEvents.h"
#include "ads/AppOpen_AdManager.h"
#include "ads/Banner_AdManager.h"
#include "ads/Interstitial_AdManager.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/RewardedInterstitial_AdManager.h"
#include "ads/Rewarded_AdManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdk/SdkServices.h"

using sky::AppState;
using sky::InitializationStatus;

void All_AdsManager::awake() {
  // A second copy (a later load of "Splash") goes before it can reset the
  // banner mark or any other process-wide state of the live one.
  if (Instance && Instance.get() != this) {
    engine().destroy(&object());
    return;
  }
  Instance = this;
  sky::SdkServices::of(engine());
  // A static outlives the object, so a new claimant clears a mark left by an earlier one.
  bannerIsshowing = false;
  sky::Input::of(engine()).multiTouchEnabled = false;
  // The screen never sleeps.
  sky::Device& device = engine().device();
  device.setKeepAwake(true);
  // Whatever these two fields held before is overwritten: both on in a development build, both off
  // otherwise.
  isShowLogs = isTestAds = device.developmentBuild();
  sky::setDebugLogEnabled(device.developmentBuild());
  engine().keepAlive(&object());
  isNetworkAvailable = CheckNetworkAvailability();
  // Without this seed the default NotReachable would make the first update on an online device
  // look like a reconnect.
  previousReachability = device.reachability();
}

void All_AdsManager::start() {
  // A copy that lost the claim in awake must not change quality settings or start the SDK.
  if (Instance.get() != this) return;
  const int memory = adsMemoryMb();
  if (memory < 1200) sky::QualitySettings::masterTextureLimit = 3;
  else if (memory < 2500) sky::QualitySettings::masterTextureLimit = 2;
  else if (memory > 2500) sky::QualitySettings::masterTextureLimit = 1;
  sky::QualitySettings::pixelLightCount = 0;

  adsSdk().ads().setRaiseAdEventsOnMainThread(true);
  // The mark is static, so any value means that start-up was already begun or completed in this
  // process and must not be repeated here.
  if (_isInitialized.has_value()) return;
  // Set before the network and memory tests. A device that is offline now can still get its SDK
  // start from update when the network returns.
  _isInitialized = false;
  if (CheckNetworkAvailability() && memory > Init_RAM) startRoutine(InitAdSDK());
}

// Acts on a change of reachability, not on its state. A switch between carrier data and local
// network is also a change and, being online, can lead to a new start.
void All_AdsManager::update() {
  const sky::Reachability now = engine().device().reachability();
  if (now == previousReachability) return;
  // Recorded before the early returns, so each change is looked at once, whether or not it leads
  // to a start.
  previousReachability = now;
  isNetworkAvailable = CheckNetworkAvailability();
  if (!isNetworkAvailable) return;
  const double time = engine().time().time;
  // With a cooldown of 5 and the last attempt at 12 s, a change at 16 s is dropped (4 is not above
  // 5) and one at 18 s goes ahead.
  if (time - timeSinceLastAdRequest > adRequestCooldown) {
    if (adsMemoryMb() > Init_RAM) startRoutine(InitAdSDK_OnInternet());
    // Stamped even when the memory floor prevented the start.
    timeSinceLastAdRequest = static_cast<float>(time);
  }
}

void All_AdsManager::onDestroy() {
  // A losing copy must leave the live manager's handler and analytics worker alone.
  if (Instance.get() != this) return;
  sky::SdkServices& sdk = adsSdk();
  if (appStateHandler_) sdk.appState().removeHandler(appStateHandler_);
  // Zero means no handler, so appStateHandlerRegistered() reports false from here on.
  appStateHandler_ = 0;
  // The readiness continuation writes dependencyStatus from its thread.
  sdk.analytics().poll();
}

bool All_AdsManager::CheckNetworkAvailability() const {
  return engine().device().reachability() != sky::Reachability::NotReachable;
}

// Start-up ---------------------------------------------------------------------

void All_AdsManager::initialize(void (All_AdsManager::*completion)(std::optional<InitializationStatus>)) {
  // The SDK may answer after this object is gone; the lambda calls through a Ref and drops the
  // answer if it is empty. The member pointer lets the first start and the reconnect share this
  // code.
  sky::Ref<All_AdsManager> self = this;
  adsGuard(
      [&] {
        adsSdk().ads().initialize([self, completion](std::optional<InitializationStatus> status) {
          if (self) (self.get()->*completion)(std::move(status));
        });
      },
      true);
}

sky::Routine All_AdsManager::InitAdSDK() {
  co_await sky::waitSeconds(0.2f);
  initialize(&All_AdsManager::HandleInitCompleteAction);
}

// An empty status means that the start failed. _isInitialized changes here only on success; what a
// failure does to it is left to the caller.
bool All_AdsManager::startUpCompleted(const std::optional<InitializationStatus>& initstatus, const char* path) {
  if (!initstatus) {
    adsLogFailure(std::string("Ads initialization failed") + path + ".");
    return false;
  }
  adsLog(std::string("Ads initialization completed") + path + ".");
  _isInitialized = true;
  return true;
}

void All_AdsManager::HandleInitCompleteAction(std::optional<InitializationStatus> initstatus) {
  if (!startUpCompleted(initstatus, "")) {
    // Back to none, so a later start() in this process may try again.
    _isInitialized.reset();
    return;
  }
  // The consent flow runs beside the first requests; they do not wait for it.
  if (sky::Component* consent = engine().findComponentByTypeName("UserConsent_Info"))
    sky::callOperation(*consent, "InitConsent");
  startRoutine(StartADsInit());
}

sky::Routine All_AdsManager::StartADsInit() {
  co_await sky::waitSeconds(0.5f);
  if (Banner_AdManager* m = Banner_AdManager::Instance.get()) m->RequestBannerAd();
  co_await sky::waitSeconds(0.5f);
  if (Interstitial_AdManager* m = Interstitial_AdManager::Instance.get()) m->RequestAndLoadInterstitialAd();
  co_await sky::waitSeconds(0.2f);
  if (AppOpen_AdManager* m = AppOpen_AdManager::Instance.get()) m->RequestAndLoadAppOpenAd();
  registerAppStateHandler();
  co_await sky::waitSeconds(0.5f);
  AnalyticsInitialization();
  co_await sky::nextFrame();
}

// The flag marks that the sequence was launched, not that any ad has loaded; further visits to the
// menu then request nothing through this path.
void All_AdsManager::InitAds_onMainMenu() {
  if (Init_MainMenuAds) return;
  startRoutine(InitMainMenuADs());
  Init_MainMenuAds = true;
}

// The requests fall at 0.5 s, 1.0 s and 1.2 s after the call, one format at a time.
sky::Routine All_AdsManager::InitMainMenuADs() {
  co_await sky::waitSeconds(0.5f);
  if (RectBanner_AdManager* m = RectBanner_AdManager::Instance.get()) m->RequestRectBannerAd();
  co_await sky::waitSeconds(0.5f);
  if (RewardedInterstitial_AdManager* m = RewardedInterstitial_AdManager::Instance.get())
    m->RequestAndLoadRewardedInterstitialAd();
  co_await sky::waitSeconds(0.2f);
  if (Rewarded_AdManager* m = Rewarded_AdManager::Instance.get()) m->RequestAndLoadRewardedAd();
}

sky::Routine All_AdsManager::InitAdSDK_OnInternet() {
  co_await sky::waitSeconds(0.1f);
  initialize(&All_AdsManager::HandleInitCompleteAction_Reconnect);
}

// A failed restart leaves _isInitialized as it was and requests nothing; a later change of
// reachability can try again.
void All_AdsManager::HandleInitCompleteAction_Reconnect(std::optional<InitializationStatus> initstatus) {
  // No consent flow on this path: it runs once, on the first start.
  if (startUpCompleted(initstatus, " on reconnect")) startRoutine(StartADsInit_Reconnect());
}

sky::Routine All_AdsManager::StartADsInit_Reconnect() {
  // Only the formats whose loaded flag is down are asked for again.
  co_await sky::waitSeconds(0.2f);
  if (RectBanner_AdManager* m = RectBanner_AdManager::Instance.get(); m && !m->isRectBannerAdLoaded)
    m->RequestRectBannerAd();
  co_await sky::waitSeconds(0.2f);
  if (Banner_AdManager* m = Banner_AdManager::Instance.get(); m && !m->isBannerAdLoaded) m->RequestBannerAd();
  co_await sky::waitSeconds(0.2f);
  if (Interstitial_AdManager* m = Interstitial_AdManager::Instance.get(); m && !m->isInterstitialAdLoaded)
    m->RequestAndLoadInterstitialAd();
  co_await sky::waitSeconds(0.2f);
  if (Rewarded_AdManager* m = Rewarded_AdManager::Instance.get(); m && !m->isRewardedAdLoaded)
    m->RequestAndLoadRewardedAd();
  co_await sky::waitSeconds(0.2f);
  if (RewardedInterstitial_AdManager* m = RewardedInterstitial_AdManager::Instance.get();
      m && !m->isRewardedInterstitialAdLoaded)
    m->RequestAndLoadRewardedInterstitialAd();
  // This wait and the next together put the app-open request 0.4 s after the previous format's
  // turn, 1.4 s into the routine.
  co_await sky::waitSeconds(0.2f);
  co_await sky::waitSeconds(0.2f);
  if (AppOpen_AdManager* m = AppOpen_AdManager::Instance.get(); m && !m->isAppOpenAdLoaded)
    m->RequestAndLoadAppOpenAd();
  // Needed here too: if the first start never completed, StartADsInit has not registered the
  // handler.
  registerAppStateHandler();
  co_await sky::nextFrame();
}

void All_AdsManager::registerAppStateHandler() {
  // Once per process however many times the SDK is started, so each state
  // change is handled once.
  if (appStateHandler_) return;
  sky::Ref<All_AdsManager> self = this;
  // The returned id must be kept, because onDestroy passes it back to remove the handler.
  appStateHandler_ = adsSdk().appState().addHandler([self](AppState state) {
    if (self) self->OnAppStateChanged(state);
  });
}

// App state ---------------------------------------------------------------------

void All_AdsManager::OnAppStateChanged(AppState state) {
  // May arrive on another thread: log and hand the work to the main thread.
  adsLog(std::string("App State is ") + sky::appStateName(state));
  sky::Ref<All_AdsManager> self = this;
  // The state is captured by value and the Ref is tested when the work runs, as the object may be
  // destroyed between the event and its turn.
  adsSdk().executor().post([self, state] {
    if (!self) return;
    if (state == AppState::Background) {
      sky::Audio::setVolume(0);
      return;
    }
    // Any state other than Background ends up here and restores full volume.
    sky::Audio::setVolume(1);
    // Read when the posted work runs, not when the event arrived. While the flag is up, coming
    // back to the game shows no app-open ad.
    if (!_AdShownCheckForAppOpen)
      if (AppOpen_AdManager* m = AppOpen_AdManager::Instance.get()) m->ShowAppOpenAd();
  });
}

// Counterpart of show_banner_After_Closeapp_open: this one acts only while bannerIsshowing is up,
// the other only while it is down. Neither writes the mark itself.
void All_AdsManager::hide_banner_Behind_app_open() {
  if (!bannerIsshowing) return;
  if (Banner_AdManager* m = Banner_AdManager::Instance.get()) m->HideBannerAd();
}

void All_AdsManager::show_banner_After_Closeapp_open() {
  if (bannerIsshowing) return;
  if (Banner_AdManager* m = Banner_AdManager::Instance.get()) m->ShowBannerAd();
}

// Showing -----------------------------------------------------------------------

void All_AdsManager::Show_InterstitialAds() {
  if (!CheckNetworkAvailability()) return;
  // Shows the held interstitial if it is ready, else logs that it is not; no
  // reload here: the manager reloads after an interstitial closes.
  if (Interstitial_AdManager* m = Interstitial_AdManager::Instance.get()) m->ShowInterstitialAd();
  else adsLog("Interstitial ad is not ready yet.");
}

// Prefers interstitialAdFloring and falls back to the ordinary interstitial when that one is
// absent or cannot be shown, so one call never asks for both.
void All_AdsManager::Show_InterstitialAdsfloring() {
  if (!CheckNetworkAvailability()) return;
  Interstitial_AdManager* m = Interstitial_AdManager::Instance.get();
  if (m && m->interstitialAdFloring && m->interstitialAdFloring->canShowAd()) {
    m->interstitialAdFloring->show();
    return;
  }
  Show_InterstitialAds();
}

void All_AdsManager::Show_RewardedAds(RewardedCallback callback) {
  if (!CheckNetworkAvailability()) return;
  if (Rewarded_AdManager* m = Rewarded_AdManager::Instance.get(); m && m->heldReady()) {
    // Stored before show(), because the reward handler finds the callback through the manager when
    // the reward arrives. A later rewarded show replaces one that is still unused.
    m->_RewardedCallback = std::move(callback);
    // Shared by every rewarded show: it runs whatever callback the show
    // stored, once.
    m->rewardedAd->show([](const sky::Reward& reward) {
      // Looked up again, since the manager may have gone while the ad was on screen.
      if (Rewarded_AdManager* r = Rewarded_AdManager::Instance.get()) r->GrantReward();
      adsLog("Rewarded ad granted a reward: " + sky::formatFloat(static_cast<float>(reward.amount)) + " " +
             reward.type);
    });
    return;
  }
  if (RewardedInterstitial_AdManager* m = RewardedInterstitial_AdManager::Instance.get(); m && m->heldReady()) {
    // Bound to this call's callback, so a later call cannot take its reward.
    sky::Ref<All_AdsManager> self = this;
    m->rewardedInterstitialAd->show([self, callback = std::move(callback)](const sky::Reward& reward) {
      if (!self) return;
      // The capture is const inside this lambda, so the callback is copied into the member;
      // GrantReward then runs and clears it.
      self->_RewardedCallback = callback;
      self->GrantReward();
      adsLog("Rewarded Interstitial ad Rewarded : " + sky::formatFloat(static_cast<float>(reward.amount)));
    });
    return;
  }
  adsLog("Rewarded ad is not ready yet.");
}

// Repeats the tests of Show_RewardedAds without showing anything. Keep the two in step, or a
// caller could offer a reward that no ad can deliver.
bool All_AdsManager::rewardedAdAvailable() const {
  if (!CheckNetworkAvailability()) return false;
  Rewarded_AdManager* r = Rewarded_AdManager::Instance.get();
  RewardedInterstitial_AdManager* ri = RewardedInterstitial_AdManager::Instance.get();
  return (r && r->heldReady()) || (ri && ri->heldReady());
}

// The callback is taken out and the member cleared before the call, so a callback that leads back
// here cannot run twice. The explicit null is needed because a moved-from std::function has an
// unspecified value. With no callback stored, only the log line remains.
void All_AdsManager::GrantReward() {
  RewardedCallback callback = std::move(_RewardedCallback);
  _RewardedCallback = nullptr;
  if (callback) callback();
  adsLog("RewardedAd Reward received");
}

// Analytics ------------------------------------------------------------------------

void All_AdsManager::AnalyticsInitialization() {
  sky::SdkServices& sdk = adsSdk();
  sky::AnalyticsSdk* analytics = &sdk.analytics();
  sky::MainThreadExecutor* executor = &sdk.executor();
  // Points into this object and is the one member the worker touches; the lambda captures these
  // pointers instead of `this`.
  std::atomic<sky::DependencyStatus>* status = &dependencyStatus;
  // Runs on the analytics worker thread: it writes the status and the
  // collection switch (both atomic) and hands its log line to the main
  // thread. onDestroy joins the worker before `status` goes away.
  analytics->checkAndFixDependenciesAsync([analytics, executor, status](sky::DependencyStatus result) {
    status->store(result);
    if (result == sky::DependencyStatus::Available) {
      analytics->setAnalyticsCollectionEnabled(true);
      executor->post([] { adsLog("Enabling data collection."); });
      return;
    }
    executor->post([result] {
      adsLog(std::string("Could not resolve all analytics dependencies: ") + sky::dependencyStatusName(result));
    });
  });
}

// Sends no parameters, and the name doubles as the log text.
void All_AdsManager::LogEvent(const std::string& name) { adsSendEvent(name, {}, name); }

// Level events share one fixed name and differ in their parameters. The log line shows this
// object's name, not the event's.
void All_AdsManager::LogEvent_Level(const std::string& levelstatus, int levelNumber, const std::string& modeName,
                                    int leveltime) {
  adsSendEvent(analyticsEvents::kLevelEvent,
               analyticsEvents::levelParams(levelstatus, levelNumber, modeName, leveltime), object().name());
}

// Here the event name itself is derived from the button, while the scene travels in the
// parameters.
void All_AdsManager::LogEvent_levelselectionpanel(const std::string& buttonName, const std::string& scenename) {
  adsSendEvent(analyticsEvents::clickName(buttonName), analyticsEvents::clickParams(buttonName, scenename),
               object().name());
}

// Bound members are reached by these strings, as callOperation does with "InitConsent" above, so a
// renamed string must also change wherever it is used. Show_RewardedAds is not bound; C++ callers
// pass it a std::function.
SKY_BIND(All_AdsManager) {
  b.op("Show_InterstitialAds", &All_AdsManager::Show_InterstitialAds);
  b.op("Show_InterstitialAdsfloring", &All_AdsManager::Show_InterstitialAdsfloring);
  b.op("GrantReward", &All_AdsManager::GrantReward);
  b.op("InitAds_onMainMenu", &All_AdsManager::InitAds_onMainMenu);
  b.op("hide_banner_Behind_app_open", &All_AdsManager::hide_banner_Behind_app_open);
  b.op("show_banner_After_Closeapp_open", &All_AdsManager::show_banner_After_Closeapp_open);
  b.op("AnalyticsInitialization", &All_AdsManager::AnalyticsInitialization);
  b.op("LogEvent", &All_AdsManager::LogEvent);
  b.field("Init_MainMenuAds", &All_AdsManager::Init_MainMenuAds);
  b.field("isShowLogs", &All_AdsManager::isShowLogs);
  b.field("isTestAds", &All_AdsManager::isTestAds);
  b.field("isNetworkAvailable", &All_AdsManager::isNetworkAvailable);
  b.field("Init_RAM", &All_AdsManager::Init_RAM);
  b.field("adRequestCooldown", &All_AdsManager::adRequestCooldown);
  b.field("timeSinceLastAdRequest", &All_AdsManager::timeSinceLastAdRequest);
  b.staticField("_AdShownCheckForAppOpen", &All_AdsManager::_AdShownCheckForAppOpen);
  b.staticField("bannerIsshowing", &All_AdsManager::bannerIsshowing);
  b.staticField("Instance", &All_AdsManager::Instance);
}
