/*
 * Runs one banner's life as a few flags that loadAd(), show(), hide() and destroy() change. A load
 * goes to the SDK and comes back to loadFinished(), which stores the outcome, tells the owner and
 * then tries to record an impression. show() tries the same, so the impression is recorded
 * whichever comes last, the ad or the showing.
 */
#include "platform/sdk/BannerView.h"

#include "platform/sdk/AdSdk.h"

namespace sky {

BannerView::BannerView(AdSdk& sdk, std::string unitId, AdSize size, AdPosition position)
    : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest&) {
  if (destroyed_) return;
  loading_ = true;
  // Numbers the loads so that an older reply can be told apart. Two quick calls give 1 and 2; the
  // reply to 1 is then dropped because 1 differs from 2, and loading_ stays true until the reply
  // to 2.
  const std::uint64_t generation = ++generation_;
  // A weak pointer, so a pending load does not keep a released view alive.
  std::weak_ptr<BannerView> weak = weak_from_this();
  sdk_.startLoad(size_.format, unitId_, [weak, generation](std::optional<AdError> error) {
    if (auto self = weak.lock()) self->loadFinished(generation, error);
  });
}

void BannerView::loadFinished(std::uint64_t generation, const std::optional<AdError>& error) {
  if (destroyed_ || generation != generation_) return;
  loading_ = false;
  if (error) {
    hasAd_ = false;
    if (onBannerAdLoadFailed) onBannerAdLoadFailed(*error);
    return;
  }
  hasAd_ = true;
  // Each loaded ad earns its own impression; without this reset a refreshed banner would record
  // none.
  impressionRecorded_ = false;
  response_ = ResponseInfo{sdk_.nextResponseId()};
  if (onBannerAdLoaded) onBannerAdLoaded();
  recordImpressionIfVisible();
}

void BannerView::show() {
  if (destroyed_) return;
  shown_ = true;
  recordImpressionIfVisible();
}

void BannerView::hide() { shown_ = false; }

void BannerView::destroy() {
  destroyed_ = true;
  shown_ = false;
  loading_ = false;
}

void BannerView::click() {
  if (!isVisible()) return;
  auto self = shared_from_this();
  sdk_.raise([self] {
    if (self->onAdClicked) self->onAdClicked();
  });
}

void BannerView::recordImpressionIfVisible() {
  if (!isVisible() || impressionRecorded_) return;
  // Set before the events are raised, so a hide and show of the same ad does not pay twice.
  impressionRecorded_ = true;
  auto self = shared_from_this();
  sdk_.raise([self] {
    if (self->onAdImpressionRecorded) self->onAdImpressionRecorded();
    if (self->onAdPaid) self->onAdPaid(AdValue{1200, "USD"});
  });
}

float BannerView::getHeightInPixels() const { return static_cast<float>(size_.height) * sdk_.density(); }
float BannerView::getWidthInPixels() const { return static_cast<float>(size_.width) * sdk_.density(); }

std::string BannerView::describe() const {
  std::string s = unitId_;
  s += destroyed_ ? " destroyed" : (shown_ ? " shown" : " hidden");
  s += hasAd_ ? " loaded" : (loading_ ? " loading" : " empty");
  return s;
}

}  // namespace sky
