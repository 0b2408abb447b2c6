/*
 * Records analytics events in memory and, when an output path is set, appends each to a file that
 * is rotated by size. The readiness check runs its continuation on a worker thread where threads
 * exist; an exception thrown there is stored under a mutex and logged by poll(). The worker is
 * joined before another check starts, in poll() and on destruction.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <exception>
#include <fstream>
#include <system_error>
#include <stdexcept>

#include "platform/core/Log.h"

namespace sky {

const char* dependencyStatusName(DependencyStatus status) {
  static const char* const names[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                      "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
                                      "UnavailableUpdating", "UnavailableOther"};
  const int i = static_cast<int>(status);
  // The bounds check keeps an out-of-range status from reading past the table.
  return i >= 0 && i <= 7 ? names[i] : "UnavailableOther";
}

AnalyticsSdk::~AnalyticsSdk() {
  // Destroying a thread that is still joinable ends the process, and the worker also uses this
  // object's members.
  if (worker_.joinable()) worker_.join();
}

void AnalyticsSdk::checkAndFixDependenciesAsync(Continuation continuation) {
  if (worker_.joinable()) worker_.join();  // one check at a time
  ++checksStarted_;
  auto check = [this, continuation = std::move(continuation)] {
    const DependencyStatus status = result_.load();
    if (!continuation) return;
    // An exception must not leave the thread (that ends the process); the
    // main thread reports it at the next poll.
    try {
      continuation(status);
    } catch (const std::exception& e) {
      std::lock_guard lock(workerErrorMutex_);
      workerError_ = e.what();
    } catch (...) {
      std::lock_guard lock(workerErrorMutex_);
      workerError_ = "unknown exception";
    }
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A browser build without threads runs the check at once; poll() still
  // reports what it threw.
  check();
#else
  worker_ = std::thread(std::move(check));
#endif
}

void AnalyticsSdk::poll() {
  // Waits for the continuation to finish, so a slow one holds up the caller; after the join its
  // error, if there is one, is already stored.
  if (worker_.joinable()) worker_.join();
  std::string error;
  {
    // Swapping empties the stored text, so an error is logged once, and the logging happens
    // outside the lock.
    std::lock_guard lock(workerErrorMutex_);
    error.swap(workerError_);
  }
  if (!error.empty()) logError("analytics: exception in the readiness continuation: " + error);
}

void AnalyticsSdk::logEvent(std::string_view name, std::vector<AnalyticsParameter> params) {
  // Checked before the collection switch, so an empty name throws even while collection is off.
  if (name.empty()) throw std::invalid_argument("analytics event name is empty");
  if (!collection_.load()) return;
  AnalyticsEvent event;
  event.time = clock_ ? clock_() : 0;
  event.name = std::string(name);
  event.params = std::move(params);
  // Written before the event is moved into the list, which would leave it emptied.
  append(event);
  events_.push_back(std::move(event));
}

void AnalyticsSdk::logScreenView(std::string_view screenName) {
  logEvent(kEventScreenView, {{std::string(kParameterScreenName), std::string(screenName)}});
}

void AnalyticsSdk::setOutputPath(std::filesystem::path path, std::uintmax_t maxBytes) {
  outputPath_ = std::move(path);
  maxBytes_ = maxBytes;
  std::error_code ec;
  // An existing file's size counts towards the limit. When the size cannot be read, as for a file
  // not yet created, the count starts at 0.
  fileBytes_ = outputPath_.empty() ? 0 : std::filesystem::file_size(outputPath_, ec);
  if (ec) fileBytes_ = 0;
  writeFailureReported_ = false;
}

std::filesystem::path AnalyticsSdk::rotatedPath(const std::filesystem::path& path) {
  std::filesystem::path rotated = path;
  rotated += ".1";
  return rotated;
}

void AnalyticsSdk::append(const AnalyticsEvent& event) {
  if (outputPath_.empty()) return;
  const std::string line = event.toJsonLine() + '\n';
  // With a limit of 1000 and 950 bytes written, an 80-byte line would make 1030, so the file is
  // rotated first. An empty file is never rotated, so a line longer than the limit still gets
  // written.
  if (fileBytes_ > 0 && fileBytes_ + line.size() > maxBytes_) {
    // A failed rename leaves the file growing; the events are what matter.
    std::error_code ec;
    // There is one rotated file, so an earlier one is replaced where rename overwrites its target.
    std::filesystem::rename(outputPath_, rotatedPath(outputPath_), ec);
    if (!ec) fileBytes_ = 0;
  }
  std::ofstream out(outputPath_, std::ios::app | std::ios::binary);
  if (out) out << line;
  out.flush();
  if (out) {
    fileBytes_ += line.size();
    return;
  }
  // Kept in memory either way; say so once rather than every event.
  if (!writeFailureReported_)
    logWarning("analytics: cannot append to " + outputPath_.string() + "; events kept in memory only");
  writeFailureReported_ = true;
}

}  // namespace sky
