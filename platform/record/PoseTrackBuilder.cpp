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
  auto within = [&](const Key& a, const Key& b) {
    for (int k = a.step + 1; k < b.step; ++k) {
      const Pose p = PoseTrack::blend(a, b, k);
      if (glm::distance(p.position, sample(k).position) > PoseTrack::kPositionTolerance) return false;
      if (angleBetweenDeg(p.rotation, sample(k).rotation) > PoseTrack::kRotationToleranceDeg) return false;
    }
    return true;
  };
  const int end = base + static_cast<int>(window.size());  // one past the last sample
  while (window.size() > keep) {
    const int from = t.keys_.back().step;
    // The farthest step whose key still carries every step in between; a
    // failing candidate ends the search (motion that breaks a chord rarely
    // mends it further on, and a shorter chord is always safe).
    int best = from + 1;
    Key bestKey = PoseTrack::quantize(best, sample(best), &t.keys_.back());
    for (int j = from + 2; j < end && j - from <= PoseTrack::kMaxGap; ++j) {
      Key cand = PoseTrack::quantize(j, sample(j), &t.keys_.back());
      if (!within(t.keys_.back(), cand)) break;
      best = j;
      bestKey = cand;
    }
    t.keys_.push_back(bestKey);
    window.erase(window.begin(), window.begin() + (best - base));
    base = best;
  }
}

}  // namespace sky
