/*
 * Collects actions under a mutex and runs them in batches outside it.
 */
#include "platform/sdk/MainThreadExecutor.h"

#include "platform/sdk/SdkCallbacks.h"

namespace sky {

void MainThreadExecutor::post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

void MainThreadExecutor::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue in one step, so an action that posts another neither deadlocks
    // nor extends this batch; the new one waits for the next drain().
    batch.swap(queue_);
  }
  for (auto& action : batch) runSdkCallback("a main-thread action", action);
}

std::size_t MainThreadExecutor::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace sky
