#pragma once
// The stand-ins' own clock of pending work (a load that completes, a consent
// form that is dismissed): actions due at an unscaled engine time, run on the
// main thread by SdkServices before the frame's updates, earliest first and
// in the order they were added on ties. An action may add more; one added
// for "now" runs in the next frame, as network replies do.
#include <cstdint>
#include <functional>
#include <vector>

namespace sky {

class SdkTimeline {
 public:
  explicit SdkTimeline(std::function<double()> clock) : clock_(std::move(clock)) {}

  double now() const { return clock_(); }
  void after(double seconds, std::function<void()> action);
  // Runs every action due by now (see SdkCallbacks for exceptions).
  void runDue();
  std::size_t pending() const { return due_.size(); }

 private:
  struct Entry {
    double at;
    std::uint64_t seq;
    std::function<void()> action;
  };
  std::function<double()> clock_;
  std::vector<Entry> due_;
  std::uint64_t nextSeq_ = 1;
};

}  // namespace sky
