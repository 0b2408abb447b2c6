#pragma once
// Stand-in for the mobile ad network's SDK: start-up with a completion
// status, banner views, full-screen ads loaded by unit id, the option to
// raise ad events on the main thread, and the settings that make it an
// honest simulation per format (fill, latency, load or show failure) and for
// the start-up (ok, fail, throw).
//
// It obeys the device's reachability: a load asked for or still pending while
// the device is offline fails with a network error (it listens to the
// device, so a drop fails pending loads at once); a start-up that completes
// offline fails. Loaded creatives are cached, so a loaded ad can still be
// shown offline; whether to show it is the game's decision.
//
// Events: with raiseAdEventsOnMainThread, every ad event and completion is
// handed to the main-thread executor and runs during the next engine update;
// without it, it runs at once, inside whatever call caused it (a show(),
// a device going offline), which is what code that forgot the option would
// meet on a phone: handlers re-entering the game mid-call.
//
// Tunables: initLatencySeconds (0.3) and each format's latency (banners 0.5,
// full-screen 0.8), all in unscaled engine seconds; screen 800 x 360 dp at
// density 2 for the adaptive banner's size.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/sdk/AdTypes.h"

namespace sky {

class AdViewer;
class AppStateNotifier;
class BannerView;
class FullScreenAd;
class MainThreadExecutor;
class SdkTimeline;

class AdSdk {
 public:
  using InitHandler = std::function<void(std::optional<InitializationStatus>)>;
  using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  AdSdk(SdkTimeline& timeline, MainThreadExecutor& executor, AppStateNotifier& appState, Device& device);
  ~AdSdk();
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;

  // Throws std::runtime_error when the next start-up is set to throw.
  void initialize(InitHandler onComplete);
  void setRaiseAdEventsOnMainThread(bool on) { raiseOnMainThread_ = on; }
  bool raisesAdEventsOnMainThread() const { return raiseOnMainThread_; }

  std::shared_ptr<BannerView> createBannerView(const std::string& unitId, AdSize size, AdPosition position);
  // The anchored adaptive size for the current orientation at `widthDp`.
  AdSize anchoredAdaptiveBannerSize(int widthDp) const;
  int screenWidthDp() const { return screenWidthDp_; }
  float density() const { return density_; }

  // Loads a full-screen ad of `format`. App-open ads need an orientation.
  void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadHandler onLoaded,
            ScreenOrientation orientation = ScreenOrientation::Unknown);

  // Simulation settings.
  AdFormatConfig& config(AdFormat format) { return configs_[static_cast<int>(format)]; }
  const AdFormatConfig& config(AdFormat format) const { return configs_[static_cast<int>(format)]; }
  // One-shot: the start-up after this one is back to ok.
  void setNextInit(InitOutcome outcome) { nextInit_ = outcome; }
  InitOutcome nextInit() const { return nextInit_; }
  float initLatencySeconds = 0.3f;

  // What has happened, for tests and the console.
  struct LoadRecord {
    AdFormat format;
    std::string unitId;
    double time;
  };
  const std::vector<LoadRecord>& loadRequests() const { return loadRequests_; }
  int initializeCalls() const { return initializeCalls_; }
  bool initialized() const { return initialized_; }
  std::vector<std::shared_ptr<BannerView>> visibleBanners() const;
  std::shared_ptr<FullScreenAd> presentedAd() const { return presented_.lock(); }

  // Full-screen ads go to this viewer when shown; the SDK does not own it.
  void setViewer(AdViewer* viewer) { viewer_ = viewer; }
  AdViewer* viewer() const { return viewer_; }

  // Plumbing for views and ads ------------------------------------------------
  void raise(std::function<void()> event);
  // A simulated network load; `finish` runs (raised) with no error on success.
  void startLoad(AdFormat format, const std::string& unitId, std::function<void(std::optional<AdError>)> finish);
  // Takes the screen for `ad`, or says why it cannot.
  bool claimScreen(const std::shared_ptr<FullScreenAd>& ad, std::string& whyNot);
  void handToViewer(const std::shared_ptr<FullScreenAd>& ad);
  void releaseScreen(const FullScreenAd& ad);
  bool online() const { return device_.reachability() != Reachability::NotReachable; }
  std::string nextResponseId();
  SdkTimeline& timeline() { return timeline_; }
  AppStateNotifier& appState() { return appState_; }

 private:
  struct PendingLoad {
    bool done = false;
    std::function<void(std::optional<AdError>)> finish;
  };
  void complete(const std::shared_ptr<PendingLoad>& load, std::optional<AdError> error);
  void failPendingLoads();

  SdkTimeline& timeline_;
  MainThreadExecutor& executor_;
  AppStateNotifier& appState_;
  Device& device_;
  int listenerId_ = 0;
  bool raiseOnMainThread_ = false;
  std::array<AdFormatConfig, kAdFormatCount> configs_;
  InitOutcome nextInit_ = InitOutcome::Ok;
  int initializeCalls_ = 0;
  bool initialized_ = false;
  std::vector<LoadRecord> loadRequests_;
  std::vector<std::shared_ptr<PendingLoad>> pending_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::weak_ptr<FullScreenAd> presented_;
  AdViewer* viewer_ = nullptr;
  int screenWidthDp_ = 800;
  int screenHeightDp_ = 360;
  float density_ = 2;
  long long responseCounter_ = 0;
};

}  // namespace sky
