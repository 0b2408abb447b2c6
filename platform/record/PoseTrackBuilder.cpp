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
// The rotation radius: the tolerance (degrees to radians as glm::radians
// takes them) less what the decoder's arithmetic may add.
constexpr double kRotationRadius =
    static_cast<double>(PoseTrack::kRotationToleranceDeg) * 0.01745329251994329576923690768489 - kRotationMargin;
// How far the key made of a sample may lie from it: each of the four
// rotation parts is rounded by half a quantum at most, so the key's
// quaternion is within one quantum of the sample's and its rotation within
// two quanta (radians); the position within half a quantum's diagonal.
constexpr double kRotationKeySlack = 2.0 * PoseTrack::kRotationQuantum;
constexpr double kPositionKeySlack = 0.5 * PoseTrack::kPositionQuantum * 1.7320508075688772 * 1.001;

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
  anchorFar_ = largestCoordinate(anchor_.position);
  for (SlopeCorridor& c : corridor_) c.reset();
}

void PoseTrackBuilder::positionOffset(const Vec3& position, Offset& out) const {
  for (int i = 0; i < 3; ++i) out[i] = static_cast<double>(position[i]) - anchor_.position[i];
}

double PoseTrackBuilder::rotationOffset(const Quat& rotation, Offset& out) const {
  // The rotation from the anchor's, the short way, as a rotation vector.
  // The product is taken in floats (the samples' own precision): its
  // rounding moves an offset by under 1e-6 radians, well inside the margin.
  const Quat r = anchorInverse_ * rotation;
  double w = r.w;
  double v[3] = {r.x, r.y, r.z};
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

void PoseTrackBuilder::narrowByLast(Channel c, int gap, double radius) {
  if (still_[c]) {
    corridor_[c].narrow(lastOffset_[c], 1, radius);
    still_[c] = false;
  }
  corridor_[c].narrow(lastOffset_[c], gap - 1, radius);
}

SlopeCorridor::Verdict PoseTrackBuilder::verdict(Channel c, const Offset& offset, int gap, double slack) const {
  return slack >= 0 ? corridor_[c].test(offset, gap, slack) : SlopeCorridor::Verdict::kUnsure;
}

bool PoseTrackBuilder::positionPasses(const Pose& p, bool same, int gap) {
  // The radius the corridor narrows by: the tolerance less what the
  // decoder's arithmetic may add.
  narrowByLast(kPosition, gap,
               PoseTrack::kPositionTolerance - kPositionMargin -
                   kPositionMarginPerMetre * (largestCoordinate(last_.position) + anchorFar_));
  Offset& out = lastOffset_[kPosition];
  if (!same) positionOffset(p.position, out);
  // How far the key may lie from the sample; beyond the clamp it is far off.
  const double far = largestCoordinate(p.position);
  const double slack = far < 0.5 * kFarthestKey ? kPositionKeySlack + kPositionMarginPerMetre * far : -1;
  if (const auto v = verdict(kPosition, out, gap, slack); v != SlopeCorridor::Verdict::kUnsure)
    return v == SlopeCorridor::Verdict::kPasses;
  // Too near to call: the key itself, decoded.
  Key k;
  PoseTrack::quantizePosition(p.position, k);
  Offset exact;
  positionOffset(PoseTrack::positionOf(k), exact);
  return corridor_[kPosition].holds(exact, gap);
}

bool PoseTrackBuilder::rotationPasses(const Pose& p, bool same, int gap) {
  narrowByLast(kRotation, gap, kRotationRadius);
  Offset& out = lastOffset_[kRotation];
  if (!same) lastStretch_ = rotationOffset(p.rotation, out);
  // The key's rounding, stretched by rotation vectors.
  const double slack = lastStretch_ < 0 ? -1 : kRotationKeySlack * lastStretch_ * 1.01 + 1e-6;
  if (const auto v = verdict(kRotation, out, gap, slack); v != SlopeCorridor::Verdict::kUnsure)
    return v == SlopeCorridor::Verdict::kPasses;
  Key k;
  PoseTrack::quantizeRotation(p.rotation, &anchor_.rotation, k);
  Offset exact;
  rotationOffset(PoseTrack::rotationOf(k), exact);
  return corridor_[kRotation].holds(exact, gap);
}

void PoseTrackBuilder::firstAfterAnchor(const Pose& p) {
  last_ = p;
  positionOffset(p.position, lastOffset_[kPosition]);
  lastStretch_ = rotationOffset(p.rotation, lastOffset_[kRotation]);
  still_[kPosition] = p.position == anchorRaw_.position;
  still_[kRotation] = p.rotation == anchorRaw_.rotation;
}

void PoseTrackBuilder::push(const Pose& p) {
  const int step = steps_++;
  track_.steps_ = steps_;
  if (step == 0) {
    keep(PoseTrack::quantize(0, p, nullptr));
    anchorAt(track_.keys_.back(), p);
    return;
  }
  const int gap = step - anchorStep_;
  if (gap == 1) {
    firstAfterAnchor(p);
    return;
  }
  if (corridorPasses(p, gap)) return;
  // The last sample's key is the farthest that passes: keep it, and start
  // over from it.
  // A position still since the anchor has the anchor's key (an obstacle
  // turning in place).
  Key k;
  k.step = step - 1;
  if (still_[kPosition])
    std::copy(track_.keys_.back().p, track_.keys_.back().p + 3, k.p);
  else
    PoseTrack::quantizePosition(last_.position, k);
  PoseTrack::quantizeRotation(last_.rotation, &anchor_.rotation, k);
  keep(k);
  anchorAt(k, last_);
  firstAfterAnchor(p);
}

bool PoseTrackBuilder::corridorPasses(const Pose& p, int gap) {
  // A channel that has held still since the anchor and still does passes
  // as it is; a failing channel ends the stretch, and the other needs no
  // more work. Each channel's offset is the candidate's from here on (when
  // it fails the stretch starts over and the offsets are made anew).
  const bool samePosition = p.position == last_.position, sameRotation = p.rotation == last_.rotation;
  if (!(gap <= PoseTrack::kMaxGap && ((still_[kPosition] && samePosition) || positionPasses(p, samePosition, gap)) &&
        ((still_[kRotation] && sameRotation) || rotationPasses(p, sameRotation, gap))))
    return false;
  last_ = p;
  return true;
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
