/*
 * Plays the part of the player when there is no window. present() takes the next queued outcome,
 * or Earn if there is none, and act() carries it out after displaySeconds. A click leaves the ad
 * waiting until the notifier reports the foreground again.
 */
#include "platform/sdk/HeadlessAdViewer.h"

#include "platform/sdk/AppStateNotifier.h"
#include "platform/sdk/FullScreenAd.h"
#include "platform/sdk/SdkTimeline.h"

namespace sky {

HeadlessAdViewer::HeadlessAdViewer(SdkTimeline& timeline, AppStateNotifier& appState)
    : timeline_(timeline), appState_(appState) {
  handlerId_ = appState_.addHandler([this](AppState state) {
    if (state != AppState::Foreground) return;
    if (auto ad = awaitingReturn_.lock()) ad->dismiss(false);
    awaitingReturn_.reset();
  });
}

HeadlessAdViewer::~HeadlessAdViewer() { appState_.removeHandler(handlerId_); }

void HeadlessAdViewer::present(const std::shared_ptr<FullScreenAd>& ad) {
  ShowOutcome outcome = ShowOutcome::Earn;
  if (!queue_.empty()) {
    outcome = queue_.front();
    queue_.pop_front();
  }
  std::weak_ptr<FullScreenAd> weak = ad;
  timeline_.after(displaySeconds, [this, weak, outcome] { act(weak, outcome); });
}

void HeadlessAdViewer::act(const std::weak_ptr<FullScreenAd>& weak, ShowOutcome outcome) {
  auto ad = weak.lock();
  // The ad may have been released, destroyed or dismissed during the wait; the outcome taken for
  // it is then dropped.
  if (!ad || ad->state() != FullScreenAd::State::Showing) return;
  switch (outcome) {
    case ShowOutcome::Earn: ad->dismiss(true); break;
    case ShowOutcome::Close: ad->dismiss(false); break;
    case ShowOutcome::Click:
      ad->click();
      // Stored before notify(), which calls handlers directly: one that brings the app back at
      // once still finds the ad to close.
      awaitingReturn_ = ad;
      appState_.notify(AppState::Background);
      break;
  }
}

}  // namespace sky
