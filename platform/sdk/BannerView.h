#pragma once
// A banner view of the ad SDK stand-in: a fixed place on the screen that
// loads ads into itself and is shown and hidden any number of times.
// A new view is on screen until hidden (as the network's views are); it is
// *visible* when on screen with an ad loaded. The first time an ad is
// visible it records an impression and pays. A newer load replaces an
// older one still in flight; a failed load leaves the view empty. After
// destroy() the view shows nothing and raises no more events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AdTypes.h"

namespace sky {

class AdSdk;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Made by AdSdk::createBannerView; the SDK outlives its views.
  BannerView(AdSdk& sdk, std::string unitId, AdSize size, AdPosition position);

  std::function<void()> onBannerAdLoaded;
  std::function<void(const AdError&)> onBannerAdLoadFailed;
  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();
  // The player taps the banner.
  void click();

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool isShown() const { return shown_ && !destroyed_; }
  bool hasAd() const { return hasAd_; }
  bool isLoading() const { return loading_; }
  bool isVisible() const { return isShown() && hasAd_; }
  bool isDestroyed() const { return destroyed_; }
  ResponseInfo getResponseInfo() const { return response_; }
  float getHeightInPixels() const;
  float getWidthInPixels() const;
  // "<unit id> shown|hidden|destroyed loaded|loading|empty"
  std::string describe() const;

 private:
  void loadFinished(std::uint64_t generation, const std::optional<AdError>& error);
  void recordImpressionIfVisible();

  AdSdk& sdk_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool shown_ = true;
  bool hasAd_ = false;
  bool loading_ = false;
  bool destroyed_ = false;
  bool impressionRecorded_ = false;
  std::uint64_t generation_ = 0;
  ResponseInfo response_;
};

}  // namespace sky
