#pragma once
// The viewer of full-screen ads when there is no window: the console says
// what the player does with each shown ad (queueOutcome), in order; with
// nothing queued the player watches to the end. The ad stays on screen for
// displaySeconds (unscaled) before the player acts. A click records the click
// and leaves the app (the app goes to the background); the ad closes when the
// app comes back to the foreground.
#include <deque>
#include <memory>
#include <vector>

#include "platform/sdk/AdTypes.h"
#include "platform/sdk/AdViewer.h"

namespace sky {

class AppStateNotifier;
class SdkTimeline;

class HeadlessAdViewer final : public AdViewer {
 public:
  HeadlessAdViewer(SdkTimeline& timeline, AppStateNotifier& appState);
  ~HeadlessAdViewer() override;
  HeadlessAdViewer(const HeadlessAdViewer&) = delete;
  HeadlessAdViewer& operator=(const HeadlessAdViewer&) = delete;

  void present(const std::shared_ptr<FullScreenAd>& ad) override;
  void queueOutcome(ShowOutcome outcome) { queue_.push_back(outcome); }
  std::vector<ShowOutcome> queued() const { return {queue_.begin(), queue_.end()}; }
  void clearQueue() { queue_.clear(); }

  float displaySeconds = 1.0f;

 private:
  void act(const std::weak_ptr<FullScreenAd>& ad, ShowOutcome outcome);

  SdkTimeline& timeline_;
  AppStateNotifier& appState_;
  int handlerId_ = 0;
  std::deque<ShowOutcome> queue_;
  std::weak_ptr<FullScreenAd> awaitingReturn_;
};

}  // namespace sky
