#pragma once
// The single way the game reaches ads and analytics. Lives on the keep-alive
// ads object made in "Splash" (one per process; a later copy destroys its
// object at once, before touching any shared state). It starts the ad SDK
// (staggered requests after the start-up), the main-menu requests, a
// reconnect sequence when the network comes back, and app-state handling;
// it offers the show operations and the guarded analytics operations.
// The format managers on the same object do the per-format work.
//
// Tunables: Init_RAM (MB, set in the scene: the SDK starts only on devices
// with strictly more), adRequestCooldown (5 s of game time between two
// reconnect attempts, measured from engine time 0, so a change in the first
// 5 s is dropped). Waits between requests are game seconds:
// start-up 0.2, then banner +0.5, interstitial +0.5, app open +0.2,
// analytics +0.5; main menu rect +0.5, rewarded interstitial +0.5,
// rewarded +0.2; reconnect 0.1, then 0.2 between formats.
//
// First-run texture quality: mip-map limit 3 below 1200 MB, 2 below 2500 MB,
// 1 above 2500 MB; exactly 2500 MB leaves it as it is.
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/AnalyticsSdk.h"

using RewardedCallback = std::function<void()>;

class All_AdsManager : public sky::Component {
 public:
  static inline sky::Ref<All_AdsManager> Instance;
  // None: not started in this process, or the first start failed; false:
  // start-up has begun; true: the SDK reported its start-up complete.
  static inline std::optional<bool> _isInitialized;
  static inline bool _AdShownCheckForAppOpen = false;
  static inline bool bannerIsshowing = false;

  bool Init_MainMenuAds = false;
  bool isShowLogs = false;
  bool isTestAds = false;
  // Written by the analytics worker thread; nothing in the game reads it.
  std::atomic<sky::DependencyStatus> dependencyStatus{sky::DependencyStatus::UnavailableOther};
  bool isNetworkAvailable = true;
  sky::Reachability previousReachability = sky::Reachability::NotReachable;
  int Init_RAM = 0;
  float adRequestCooldown = 5;
  float timeSinceLastAdRequest = 0;
  RewardedCallback _RewardedCallback;

  void Show_InterstitialAds();
  void Show_InterstitialAdsfloring();
  // Shows a rewarded ad, else a rewarded interstitial. The callback runs
  // once, on the main thread, when the reward is earned; never when nothing
  // is ready, the device is offline, the show fails or the player closes
  // the ad early.
  void Show_RewardedAds(RewardedCallback callback);
  // Show_RewardedAds would show an ad now: online, and a rewarded or a
  // rewarded-interstitial ad is ready.
  bool rewardedAdAvailable() const;
  void GrantReward();
  void InitAds_onMainMenu();
  bool CheckNetworkAvailability() const;
  void hide_banner_Behind_app_open();
  void show_banner_After_Closeapp_open();

  void OnAppStateChanged(sky::AppState state);
  void HandleInitCompleteAction(std::optional<sky::InitializationStatus> initstatus);
  void HandleInitCompleteAction_Reconnect(std::optional<sky::InitializationStatus> initstatus);

  void LogEvent(const std::string& name);
  void LogEvent_Level(const std::string& levelstatus, int levelNumber, const std::string& modeName, int leveltime);
  void LogEvent_levelselectionpanel(const std::string& buttonName, const std::string& scenename);

  sky::Routine InitAdSDK();
  sky::Routine StartADsInit();
  sky::Routine InitMainMenuADs();
  sky::Routine InitAdSDK_OnInternet();
  sky::Routine StartADsInit_Reconnect();
  void AnalyticsInitialization();

  bool appStateHandlerRegistered() const { return appStateHandler_ != 0; }

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void initialize(void (All_AdsManager::*completion)(std::optional<sky::InitializationStatus>));
  // Logs how a start-up ended and marks a completed one; true if it completed.
  bool startUpCompleted(const std::optional<sky::InitializationStatus>& initstatus, const char* path);
  void registerAppStateHandler();

  int appStateHandler_ = 0;
};
