#pragma once
// A loaded full-screen ad of the ad SDK stand-in (interstitial, rewarded,
// rewarded interstitial or app open). It can be shown once: show() hands it
// to the SDK's viewer, which answers with click() and dismiss() as the
// player acts. Events, in order: opened, impression, paid when it appears;
// clicked on a click; for a rewarded kind watched to the end the reward
// handler given to show(); closed when dismissed. A show that cannot happen
// (already used, destroyed, another ad on screen, simulated show failure)
// raises failed-to-open instead.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/AdTypes.h"

namespace sky {

class AdSdk;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  enum class State { Ready, Showing, Closed, ShowFailed, Destroyed };
  using RewardHandler = std::function<void(const Reward&)>;

  // Made by AdSdk::load; the SDK outlives its ads.
  FullScreenAd(AdSdk& sdk, AdFormat format, std::string unitId, ResponseInfo response);

  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const AdError&)> onAdFullScreenContentFailed;

  bool canShowAd() const { return state_ == State::Ready; }
  void show();
  // Rewarded kinds: `onReward` runs if the player watches to the end.
  void show(RewardHandler onReward);
  void destroy();

  // Player actions while the ad is on screen; ignored otherwise.
  void click();
  void dismiss(bool watchedToEnd);

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  State state() const { return state_; }
  ResponseInfo getResponseInfo() const { return response_; }
  Reward reward() const { return Reward{10, "Reward"}; }
  // "<unit id> ready|showing|closed|show-failed|destroyed"
  std::string describe() const;

 private:
  // `spent`: the ad cannot be shown any more. A show refused because another
  // full-screen ad holds the screen leaves the ad ready for a later show.
  void failToShow(AdError error, bool spent);

  AdSdk& sdk_;
  AdFormat format_;
  std::string unitId_;
  ResponseInfo response_;
  State state_ = State::Ready;
  RewardHandler onReward_;
};

}  // namespace sky
