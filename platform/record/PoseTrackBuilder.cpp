#include "platform/record/PoseTrackBuilder.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

// What the decoder's float arithmetic may add to a blend's error (and the
// float measure of it): the position's grows with the coordinates' size.
constexpr double kPositionMargin = 1e-5;       // m
constexpr double kPositionMarginPerMetre = 1e-6;  // about 8 float epsilons
constexpr double kRotationMargin = 1e-4;       // radians (0.006 degrees)
// Keys hold positions within 10 km.
constexpr double kFarthestKey = 10000;

double largestCoordinate(const Vec3& v) {
  return std::max({std::fabs(static_cast<double>(v.x)), std::fabs(static_cast<double>(v.y)),
                   std::fabs(static_cast<double>(v.z))});
}

}  // namespace

void PoseTrackBuilder::anchorAt(const Key& k, const Pose& raw) {
  anchorStep_ = k.step;
  anchor_ = PoseTrack::poseOf(k);
  anchorRaw_ = raw;
  anchorInverse_ = glm::conjugate(anchor_.rotation);
  for (SlopeCorridor& c : corridor_) c.reset();
}

bool PoseTrackBuilder::sameIn(Channel c, const Pose& a, const Pose& b) {
  return c == kPosition ? a.position == b.position : a.rotation == b.rotation;
}

double PoseTrackBuilder::offsetOf(Channel c, const Pose& p, Offset& out) const {
  if (c == kPosition) {
    for (int i = 0; i < 3; ++i) out[i] = static_cast<double>(p.position[i]) - anchor_.position[i];
    return 1;
  }
  // The rotation from the anchor's, the short way, as a rotation vector.
  const Quat& a = anchorInverse_;
  const Quat& b = p.rotation;
  const double aw = a.w, ax = a.x, ay = a.y, az = a.z, bw = b.w, bx = b.x, by = b.y, bz = b.z;
  double w = aw * bw - ax * bx - ay * by - az * bz;
  double v[3] = {aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                       aw * bz + ax * by - ay * bx + az * bw};
  const double sign = w < 0 ? -1 : 1;
  w *= sign;
  double s2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  // A sample's quaternion may be a hair off unit length; one farther off is
  // scaled to it, so that its parts are the half angle's sine and cosine.
  if (const double n2 = s2 + w * w; std::fabs(n2 - 1) > 1e-6) {
    const double inv = n2 > 0 ? 1 / std::sqrt(n2) : 0;
    for (double& x : v) x *= inv;
    w *= inv;
    s2 *= inv * inv;
  }
  // The rotation vector is the vector part times angle / sin(angle / 2),
  // that is 2 asin(s) / s: its series to s^10 is exact to 1e-10 below a
  // sine of 0.2 (23 degrees), the usual turn between keys.
  double scale;
  if (s2 < 0.04) {
    scale = 2 * (1 + s2 * (1.0 / 6 + s2 * (3.0 / 40 + s2 * (5.0 / 112 + s2 * (35.0 / 1152 + s2 * (63.0 / 2816))))));
  } else {
    const double s = std::sqrt(s2);
    scale = 2 * std::atan2(s, w) / s;
  }
  for (int i = 0; i < 3; ++i) out[i] = sign * v[i] * scale;
  // How much rotation vectors stretch distances here: angle / 2 over its
  // sine. Near a half turn the short way may flip: no bound.
  return w < 0.2 ? -1 : scale / 2;
}

double PoseTrackBuilder::keySlack(Channel c, const Pose& p, double stretch) const {
  if (c == kPosition) {
    const double far = largestCoordinate(p.position);
    // Beyond the clamp the key is far off the sample.
    if (!(far < 0.5 * kFarthestKey)) return -1;
    return 0.5 * PoseTrack::kPositionQuantum * std::sqrt(3.0) * 1.001 + kPositionMarginPerMetre * far;
  }
  // Each of the four parts is rounded by half a quantum at most, so the
  // key's quaternion is within one quantum of the sample's and its rotation
  // within two quanta (radians), which rotation vectors stretch.
  if (stretch < 0) return -1;
  return 2 * PoseTrack::kRotationQuantum * stretch * 1.01 + 1e-6;
}

bool PoseTrackBuilder::keyPasses(Channel c, const Pose& p, const Offset& offset, double stretch, int gap) const {
  const double slack = keySlack(c, p, stretch);
  if (slack >= 0) {
    const SlopeCorridor::Verdict v = corridor_[c].test(offset, gap, slack);
    if (v != SlopeCorridor::Verdict::kUnsure) return v == SlopeCorridor::Verdict::kPasses;
  }
  // Too near to call: the key itself, decoded.
  const Pose decoded = PoseTrack::poseOf(keyOf(0, p));
  Offset exact;
  offsetOf(c, decoded, exact);
  return corridor_[c].holds(exact, gap);
}

void PoseTrackBuilder::firstAfterAnchor(const Pose& p) {
  last_ = p;
  for (Channel c : {kPosition, kRotation}) {
    lastStretch_[c] = offsetOf(c, p, lastOffset_[c]);
    still_[c] = sameIn(c, p, anchorRaw_);
  }
}

void PoseTrackBuilder::push(const Pose& p) {
  const int step = steps_++;
  track_.steps_ = steps_;
  if (step == 0) {
    keep(PoseTrack::quantize(0, p, nullptr));
    anchorAt(track_.keys_.back(), p);
    return;
  }
  if (step == anchorStep_ + 1) {
    firstAfterAnchor(p);
    return;
  }
  const int gap = step - anchorStep_;
  // The radii the corridors narrow by: the tolerance less what the
  // decoder's arithmetic may add.
  static const double rotationRadius =
      glm::radians(static_cast<double>(PoseTrack::kRotationToleranceDeg)) - kRotationMargin;
  Offset offset[kChannels];
  double stretches[kChannels] = {1, 1};
  // A failing channel ends the stretch: the other needs no more work.
  bool passes = gap <= PoseTrack::kMaxGap;
  for (Channel c : {kPosition, kRotation}) {
    if (!passes) break;
    const bool same = sameIn(c, p, last_);
    if (still_[c] && same) continue;
    const double radius = c == kRotation ? rotationRadius
                                         : PoseTrack::kPositionTolerance - kPositionMargin -
                                               kPositionMarginPerMetre * (largestCoordinate(last_.position) +
                                                                          largestCoordinate(anchor_.position));
    // The last sample is now a step between the anchor and the candidate.
    if (still_[c]) {
      corridor_[c].narrow(lastOffset_[c], 1, radius);
      still_[c] = false;
    }
    corridor_[c].narrow(lastOffset_[c], gap - 1, radius);
    double stretch = lastStretch_[c];
    if (same)
      std::copy(lastOffset_[c], lastOffset_[c] + 3, offset[c]);
    else
      stretch = offsetOf(c, p, offset[c]);
    passes = keyPasses(c, p, offset[c], stretch, gap);
    stretches[c] = stretch;
  }
  if (passes) {
    for (Channel c : {kPosition, kRotation})
      if (!still_[c]) {
        std::copy(offset[c], offset[c] + 3, lastOffset_[c]);
        lastStretch_[c] = stretches[c];
      }
    last_ = p;
    return;
  }
  // The last sample's key is the farthest that passes: keep it, and start
  // over from it.
  keep(keyOf(step - 1, last_));
  anchorAt(track_.keys_.back(), last_);
  firstAfterAnchor(p);
}

void PoseTrackBuilder::reserve(std::size_t keys) {
  if (track_.keys_.empty() && fullBlocks_.empty()) track_.keys_.reserve(keys);
}

void PoseTrackBuilder::keep(const Key& k) {
  std::vector<Key>& keys = track_.keys_;
  if (keys.size() == keys.capacity() && !keys.empty()) {
    // A full block is set aside whole rather than copied into a bigger
    // one: the next block is as big as all before it, so the track still
    // grows by doubling, but no key already kept is moved again.
    std::size_t kept = keys.size();
    for (const auto& b : fullBlocks_) kept += b.size();
    fullBlocks_.push_back(std::move(keys));
    keys = {};
    keys.reserve(std::max(kept, kMinBlockKeys));
  }
  keys.push_back(k);
}

PoseTrack PoseTrackBuilder::track() const {
  PoseTrack t;
  t.steps_ = steps_;
  std::size_t n = track_.keys_.size() + 1;
  for (const auto& b : fullBlocks_) n += b.size();
  t.keys_.reserve(n);
  for (const auto& b : fullBlocks_) t.keys_.insert(t.keys_.end(), b.begin(), b.end());
  t.keys_.insert(t.keys_.end(), track_.keys_.begin(), track_.keys_.end());
  if (steps_ - 1 > anchorStep_) t.keys_.push_back(keyOf(steps_ - 1, last_));
  return t;
}

}  // namespace sky
