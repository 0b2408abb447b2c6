#include "platform/record/PoseTrackBuilder.h"

namespace sky {

void PoseTrackBuilder::push(const Pose& p) {
  if (steps_ == 0) track_.keys_.push_back(PoseTrack::quantize(0, p, nullptr));
  window_.push_back(p);
  ++steps_;
  track_.steps_ = steps_;
  if (window_.size() > 2 * static_cast<std::size_t>(PoseTrack::kMaxGap) + 1)
    advance(track_, window_, base_, PoseTrack::kMaxGap + 1);
}

PoseTrack PoseTrackBuilder::track() const {
  PoseTrack t = track_;
  std::vector<Pose> w = window_;
  int base = base_;
  advance(t, w, base, 1);
  return t;
}

void PoseTrackBuilder::advance(PoseTrack& t, std::vector<Pose>& window, int& base, std::size_t keep) {
  using Key = PoseTrack::Key;
  auto sample = [&](int step) -> const Pose& { return window[static_cast<std::size_t>(step - base)]; };
  // Every candidate is checked against every step before it, so the pair's
  // decoded poses and blend are made once per candidate, not per step.
  static const AngleLimit angleLimit(PoseTrack::kRotationToleranceDeg);
  auto within = [&](const Key& a, const Pose& pa, const Key& b) {
    const PoseTrack::Chord chord(pa, PoseTrack::poseOf(b), a.step, b.step);
    for (int k = a.step + 1; k < b.step; ++k) {
      const Pose p = chord.at(k);
      if (glm::distance(p.position, sample(k).position) > PoseTrack::kPositionTolerance) return false;
      if (angleLimit.exceeded(p.rotation, sample(k).rotation)) return false;
    }
    return true;
  };
  const int end = base + static_cast<int>(window.size());  // one past the last sample
  // The samples before the newest kept pose leave the window once, after
  // the loop: erasing them key by key moved the whole window every time.
  int head = base;  // the step of the newest kept pose
  while (static_cast<std::size_t>(end - head) > keep) {
    const Key last = t.keys_.back();
    const Pose lastPose = PoseTrack::poseOf(last);
    const int from = last.step;
    // The farthest step whose key still carries every step in between; a
    // failing candidate ends the search (motion that breaks a chord rarely
    // mends it further on, and a shorter chord is always safe).
    int best = from + 1;
    Key bestKey = PoseTrack::quantizeAfter(best, sample(best), &lastPose.rotation);
    for (int j = from + 2; j < end && j - from <= PoseTrack::kMaxGap; ++j) {
      Key cand = PoseTrack::quantizeAfter(j, sample(j), &lastPose.rotation);
      if (!within(last, lastPose, cand)) break;
      best = j;
      bestKey = cand;
    }
    t.keys_.push_back(bestKey);
    head = best;
  }
  window.erase(window.begin(), window.begin() + (head - base));
  base = head;
}

}  // namespace sky
