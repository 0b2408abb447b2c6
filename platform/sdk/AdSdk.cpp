/*
 * Turns requests into later answers: initialize() and startLoad() queue work on the timeline, and
 * the outcome reaches the caller through raise(), by way of the executor or directly. A load stays
 * in the pending list until complete() takes it out, whether its timer or a lost connection gets
 * there first. A full-screen ad takes the screen with claimScreen(), goes to the viewer and gives
 * the screen back with releaseScreen(). Banners and the presented ad are held weakly, so this
 * class does not keep them alive.
 */
#include "platform/sdk/AdSdk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sdk/AdViewer.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/FullScreenAd.h"
#include "platform/sdk/MainThreadExecutor.h"
#include "platform/sdk/SdkCallbacks.h"
#include "platform/sdk/SdkTimeline.h"

namespace sky {

AdSdk::AdSdk(SdkTimeline& timeline, MainThreadExecutor& executor, AppStateNotifier& appState, Device& device)
    : timeline_(timeline), executor_(executor), appState_(appState), device_(device) {
  for (int i = 0; i < kAdFormatCount; ++i)
    configs_[i].latencySeconds = isBannerFormat(static_cast<AdFormat>(i)) ? 0.5f : 0.8f;
  // The listener captures this, so the destructor has to remove it by the id kept here.
  listenerId_ = device_.addReachabilityListener([this](Reachability r) {
    if (r == Reachability::NotReachable) failPendingLoads();
  });
}

AdSdk::~AdSdk() { device_.removeReachabilityListener(listenerId_); }

void AdSdk::initialize(InitHandler onComplete) {
  ++initializeCalls_;
  const InitOutcome outcome = nextInit_;
  // Reset before the throw below, so a start-up set to throw also uses up its one shot.
  nextInit_ = InitOutcome::Ok;
  if (outcome == InitOutcome::Throw) throw std::runtime_error("ad SDK start-up threw (simulated)");
  timeline_.after(initLatencySeconds, [this, outcome, onComplete = std::move(onComplete)] {
    std::optional<InitializationStatus> status;
    // Connectivity is judged when the latency has passed, not when the call was made.
    if (outcome == InitOutcome::Ok && online()) status = InitializationStatus{{{"stand-in", true}}};
    // Set before the event is raised, so the handler already sees initialized() as true.
    if (status) initialized_ = true;
    raise([onComplete, status] {
      if (onComplete) onComplete(status);
    });
  });
}

std::shared_ptr<BannerView> AdSdk::createBannerView(const std::string& unitId, AdSize size, AdPosition position) {
  auto view = std::make_shared<BannerView>(*this, unitId, size, position);
  // Views the game has dropped are cleared out here, so the list does not grow with each banner
  // ever made.
  banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](auto& w) { return w.expired(); }), banners_.end());
  banners_.push_back(view);
  return view;
}

AdSize AdSdk::anchoredAdaptiveBannerSize(int widthDp) const {
  // The network's rule of thumb: 15% of the screen height, 50 to 90 dp.
  const int height = std::clamp(static_cast<int>(screenHeightDp_ * 0.15f), 50, 90);
  // With the 360 dp screen, 15% is 54 dp, inside the 50 to 90 limits.
  return {std::max(1, widthDp), height, AdFormat::AdaptiveBanner};
}

void AdSdk::load(AdFormat format, const std::string& unitId, const AdRequest&, LoadHandler onLoaded,
                 ScreenOrientation orientation) {
  if (format == AdFormat::AppOpen && orientation == ScreenOrientation::Unknown) {
    // Even an immediate refusal goes through the timeline, like the answers of startLoad(). This
    // path adds no load record and no pending entry.
    timeline_.after(0, [this, onLoaded] {
      raise([onLoaded] { onLoaded(nullptr, AdError{1, "Invalid request: an app open ad needs an orientation."}); });
    });
    return;
  }
  startLoad(format, unitId, [this, format, unitId, onLoaded](std::optional<AdError> error) {
    if (!onLoaded) return;
    if (error) {
      onLoaded(nullptr, error);
      return;
    }
    onLoaded(std::make_shared<FullScreenAd>(*this, format, unitId, ResponseInfo{nextResponseId()}), std::nullopt);
  });
}

void AdSdk::startLoad(AdFormat format, const std::string& unitId, std::function<void(std::optional<AdError>)> finish) {
  loadRequests_.push_back({format, unitId, timeline_.now()});
  auto load = std::make_shared<PendingLoad>();
  load->finish = std::move(finish);
  pending_.push_back(load);
  // The answer is decided when asked; only the network can still take it away.
  const AdFormatConfig& c = config(format);
  std::optional<AdError> answer;
  if (unitId.empty()) answer = AdError{1, "Invalid request: the ad unit id is empty."};
  else if (c.failure == AdFailure::Load) answer = AdError{0, "Internal error (simulated load failure)."};
  else if (!c.fill) answer = AdError{3, "No fill."};
  // Offline there is nothing to wait for, so the failure is due with no delay.
  const double latency = online() ? c.latencySeconds : 0.0;
  // The connection is checked again on arrival: a load begun online with a good answer still ends
  // in error 2 if the device is offline by then.
  timeline_.after(latency, [this, load, answer] { complete(load, online() ? answer : AdError{2, "Network error."}); });
}

void AdSdk::complete(const std::shared_ptr<PendingLoad>& load, std::optional<AdError> error) {
  // A load failed by a dropped connection still has its timer queued; the flag makes that second
  // call do nothing, so finish runs once.
  if (load->done) return;
  load->done = true;
  pending_.erase(std::remove(pending_.begin(), pending_.end(), load), pending_.end());
  raise([finish = std::move(load->finish), error] { finish(error); });
}

void AdSdk::failPendingLoads() {
  // Works on a copy because complete() erases from pending_, and a handler run at once may start
  // another load.
  auto pending = pending_;
  for (auto& load : pending) complete(load, AdError{2, "Network error."});
}

void AdSdk::raise(std::function<void()> event) {
  if (raiseOnMainThread_) {
    executor_.post(std::move(event));
    return;
  }
  runSdkCallback("an ad event handler", event);
}

std::vector<std::shared_ptr<BannerView>> AdSdk::visibleBanners() const {
  std::vector<std::shared_ptr<BannerView>> out;
  for (auto& w : banners_)
    if (auto v = w.lock(); v && v->isVisible()) out.push_back(v);
  return out;
}

bool AdSdk::claimScreen(const std::shared_ptr<FullScreenAd>& ad, std::string& whyNot) {
  // The ad already holding the screen may claim it again; only a different one is refused.
  if (auto other = presented_.lock(); other && other != ad) {
    whyNot = "Another full screen ad is already showing.";
    return false;
  }
  if (!viewer_) {
    whyNot = "There is no screen to show the ad on.";
    return false;
  }
  presented_ = ad;
  return true;
}

void AdSdk::handToViewer(const std::shared_ptr<FullScreenAd>& ad) {
  if (viewer_) viewer_->present(ad);
}

void AdSdk::releaseScreen(const FullScreenAd& ad) {
  // An ad that does not hold the screen cannot free it for the one that does.
  if (presented_.lock().get() == &ad) presented_.reset();
}

std::string AdSdk::nextResponseId() { return "stand-in-" + std::to_string(++responseCounter_); }

}  // namespace sky
