#pragma once
// Runs actions on the engine's main thread during the next engine update.
// post() may be called from any thread (app-state notifications and the
// analytics worker use it); drain() runs on the main thread, once a frame,
// what was posted before it began, in posting order. An action that throws
// is logged and the rest still run.
#include <functional>
#include <mutex>
#include <vector>

namespace sky {

class MainThreadExecutor {
 public:
  void post(std::function<void()> action);
  void drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace sky
