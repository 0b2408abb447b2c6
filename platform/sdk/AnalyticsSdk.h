#pragma once
// Stand-in for the analytics SDK: an asynchronous readiness (dependency)
// check, the collection switch, events with named string/integer/real
// parameters and the standard screen-view event.
//
// The readiness check runs on a worker thread and calls its continuation
// there, as the real SDK does; the continuation may only touch thread-safe
// state (the collection switch is atomic; anything for the game goes through
// the MainThreadExecutor). poll(), called on the main thread each frame by
// SdkServices, joins a started check, so a check begun in one frame has
// always finished by the end of the next: runs stay deterministic.
//
// Events are accepted whatever the network (uploading is the SDK's matter;
// the game drops events itself while offline); while collection is off they
// are dropped. Each accepted event is kept in memory for the console and
// appended as a JSON line to the output file when one is set. An empty event
// name throws std::invalid_argument, as a misuse of the real SDK raises.
//
// The file is rotated so that it cannot grow without bound over many
// launches: once it holds kMaxFileBytes (1 MiB, about 1,600 level runs) it
// becomes FILE.1 (replacing the previous FILE.1) and a new FILE begins; the
// two hold the newest events, at most about twice that size.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdk/AnalyticsEvent.h"

namespace sky {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};
const char* dependencyStatusName(DependencyStatus status);  // "Available", "UnavailableOther", ...

class AnalyticsSdk {
 public:
  using Continuation = std::function<void(DependencyStatus)>;
  static constexpr std::string_view kEventScreenView = "screen_view";
  static constexpr std::string_view kParameterScreenName = "screen_name";

  explicit AnalyticsSdk(std::function<double()> clock) : clock_(std::move(clock)) {}
  ~AnalyticsSdk();
  AnalyticsSdk(const AnalyticsSdk&) = delete;
  AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

  // `continuation` runs on a worker thread with the check's result.
  void checkAndFixDependenciesAsync(Continuation continuation);
  void poll();
  int checksStarted() const { return checksStarted_; }

  void setAnalyticsCollectionEnabled(bool on) { collection_.store(on); }
  bool analyticsCollectionEnabled() const { return collection_.load(); }

  void logEvent(std::string_view name, std::vector<AnalyticsParameter> params = {});
  void logScreenView(std::string_view screenName);

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
  // Where events are appended; empty: memory only. `maxBytes`: the size at
  // which the file is rotated (see the top).
  void setOutputPath(std::filesystem::path path, std::uintmax_t maxBytes = kMaxFileBytes);
  // The rotated file of `path`: the events before those in `path`.
  static std::filesystem::path rotatedPath(const std::filesystem::path& path);
  const std::filesystem::path& outputPath() const { return outputPath_; }

  // Simulation: what the next readiness check reports.
  void setDependencyResult(DependencyStatus status) { result_.store(status); }

 private:
  void append(const AnalyticsEvent& event);

  std::function<double()> clock_;
  std::thread worker_;
  std::atomic<bool> collection_{true};
  std::atomic<DependencyStatus> result_{DependencyStatus::Available};
  std::mutex workerErrorMutex_;
  std::string workerError_;
  int checksStarted_ = 0;
  std::vector<AnalyticsEvent> events_;
  std::filesystem::path outputPath_;
  std::uintmax_t maxBytes_ = kMaxFileBytes;
  std::uintmax_t fileBytes_ = 0;  // the output file's size as last known
  bool writeFailureReported_ = false;
};

}  // namespace sky
