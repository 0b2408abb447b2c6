#include "platform/sdk/SdkTimeline.h"

#include <algorithm>

#include "platform/sdk/SdkCallbacks.h"

namespace sky {

void SdkTimeline::after(double seconds, std::function<void()> action) {
  due_.push_back({now() + std::max(0.0, seconds), nextSeq_++, std::move(action)});
}

void SdkTimeline::runDue() {
  const double t = now();
  // Only what is due at entry: an action that adds work for "now" sees it run
  // in the next frame, so a chain of replies never spins inside one frame.
  const std::uint64_t limit = nextSeq_;
  for (;;) {
    auto next = due_.end();
    for (auto it = due_.begin(); it != due_.end(); ++it)
      if (it->at <= t && it->seq < limit &&
          (next == due_.end() || it->at < next->at || (it->at == next->at && it->seq < next->seq)))
        next = it;
    if (next == due_.end()) return;
    std::function<void()> action = std::move(next->action);
    due_.erase(next);
    runSdkCallback("a completion handler", action);
  }
}

}  // namespace sky
