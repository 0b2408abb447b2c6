#pragma once
// Builds a PoseTrack while the run goes on, one sample a physics step,
// holding only the kept poses and the samples since the last of them (at
// most twice the longest gap between kept poses), so a long run costs
// kilobytes, not a pose per step. The track it gives is the one
// PoseTrack::fromSamples gives for the same samples: from a kept pose,
// the choice of the next looks only at the samples after it and at most
// kMaxGap of them.
#include <vector>

#include "platform/record/PoseTrack.h"

namespace sky {

class PoseTrackBuilder {
 public:
  void push(const Pose& p);
  int steps() const { return steps_; }
  // The track of every sample pushed so far (the builder goes on).
  PoseTrack track() const;

 private:
  // Keeps poses from the window while more than `keep` samples follow the
  // last kept one.
  static void advance(PoseTrack& t, std::vector<Pose>& window, int& base, std::size_t keep);
  PoseTrack track_;
  std::vector<Pose> window_;  // samples from the last kept pose's step on
  int base_ = 0;              // the step of window_[0]
  int steps_ = 0;
};

}  // namespace sky
