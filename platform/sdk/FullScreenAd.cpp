/*
 * Takes a full-screen ad through its single showing. show() checks the state, claims the screen
 * from the SDK, raises the opening events and hands the ad to the viewer, whose click() and
 * dismiss() come back here. state_ decides which calls still count, and the screen claimed in
 * show() is released by dismiss() or destroy().
 */
#include "platform/sdk/FullScreenAd.h"

#include "platform/sdk/AdSdk.h"

namespace sky {

FullScreenAd::FullScreenAd(AdSdk& sdk, AdFormat format, std::string unitId, ResponseInfo response)
    : sdk_(sdk), format_(format), unitId_(std::move(unitId)), response_(std::move(response)) {}

void FullScreenAd::show() { show(nullptr); }

void FullScreenAd::show(RewardHandler onReward) {
  if (state_ == State::Destroyed) return failToShow({1, "The ad has been destroyed."}, true);
  if (state_ != State::Ready) return failToShow({1, "The ad has already been shown."}, true);
  if (sdk_.config(format_).failure == AdFailure::Show)
    return failToShow({0, "Internal error (simulated show failure)."}, true);
  auto self = shared_from_this();
  std::string whyNot;
  // The claim comes after the checks on the ad itself, so a refused ad never holds the screen.
  // Passing false for spent keeps this ad Ready for another try.
  if (!sdk_.claimScreen(self, whyNot)) return failToShow({1, whyNot}, false);
  state_ = State::Showing;
  // For a format that is not rewarded the handler is dropped here, so dismiss(true) pays nothing.
  onReward_ = isRewardedFormat(format_) ? std::move(onReward) : nullptr;
  sdk_.raise([self] {
    if (self->onAdFullScreenContentOpened) self->onAdFullScreenContentOpened();
    if (self->onAdImpressionRecorded) self->onAdImpressionRecorded();
    if (self->onAdPaid) self->onAdPaid(AdValue{isRewardedFormat(self->format_) ? 30000 : 15000, "USD"});
  });
  sdk_.handToViewer(self);
}

void FullScreenAd::failToShow(AdError error, bool spent) {
  // Only a Ready ad becomes ShowFailed. A second show() during Showing raises the failure event
  // but leaves the running show, its state and its reward handler alone.
  if (spent && state_ == State::Ready) state_ = State::ShowFailed;
  auto self = shared_from_this();
  sdk_.raise([self, error] {
    if (self->onAdFullScreenContentFailed) self->onAdFullScreenContentFailed(error);
  });
}

void FullScreenAd::destroy() {
  // Only a showing ad holds the screen, so only then is there a claim to give back.
  if (state_ == State::Showing) sdk_.releaseScreen(*this);
  state_ = State::Destroyed;
  onReward_ = nullptr;
}

void FullScreenAd::click() {
  if (state_ != State::Showing) return;
  auto self = shared_from_this();
  sdk_.raise([self] {
    if (self->onAdClicked) self->onAdClicked();
  });
}

void FullScreenAd::dismiss(bool watchedToEnd) {
  if (state_ != State::Showing) return;
  // Leaving Showing first makes a repeated dismiss() return early, so reward and close are raised
  // once.
  state_ = State::Closed;
  sdk_.releaseScreen(*this);
  RewardHandler onReward = std::move(onReward_);
  onReward_ = nullptr;
  auto self = shared_from_this();
  const Reward earned = reward();
  sdk_.raise([self, onReward, watchedToEnd, earned] {
    // The reward comes before the close, as on the network's ads.
    if (watchedToEnd && onReward) onReward(earned);
    if (self->onAdFullScreenContentClosed) self->onAdFullScreenContentClosed();
  });
}

std::string FullScreenAd::describe() const {
  static const char* const names[] = {"ready", "showing", "closed", "show-failed", "destroyed"};
  return unitId_ + " " + names[static_cast<int>(state_)];
}

}  // namespace sky
