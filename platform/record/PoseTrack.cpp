#include "platform/record/PoseTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/record/ByteReader.h"
#include "platform/record/ByteWriter.h"
#include "platform/record/PoseTrackBuilder.h"

namespace sky {
namespace {

// A pose far off any track (a broken physics step) must not overflow the
// quantized ints: positions stay within +-10 km.
constexpr float kFarthest = 10000.0f;
constexpr std::uint64_t kMostSteps = 1u << 24;  // over 90 hours at 50 Hz

std::int32_t quant(float v, float quantum, float limit) {
  const float c = std::isfinite(v) ? std::clamp(v, -limit, limit) : 0.0f;
  return static_cast<std::int32_t>(std::lround(c / quantum));
}

}  // namespace

float angleBetweenDeg(const Quat& a, const Quat& b) {
  const float d = std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

PoseTrack::Key PoseTrack::quantize(int step, const Pose& pose, const Key* previous) {
  Key k;
  k.step = step;
  for (int i = 0; i < 3; ++i) k.p[i] = quant(pose.position[i], kPositionQuantum, kFarthest);
  Quat q = glm::normalize(pose.rotation);
  if (!std::isfinite(q.w)) q = identityQuat();
  // q and -q are one rotation: keep the sign nearest the previous key, so
  // blending takes the short way and deltas stay small.
  if (previous) {
    const Quat pq = poseOf(*previous).rotation;
    if (glm::dot(pq, q) < 0) q = -q;
  }
  const float c[4] = {q.x, q.y, q.z, q.w};
  for (int i = 0; i < 4; ++i) k.q[i] = quant(c[i], kRotationQuantum, 1.0f);
  return k;
}

Pose PoseTrack::poseOf(const Key& k) {
  Pose p;
  p.position = Vec3(k.p[0], k.p[1], k.p[2]) * kPositionQuantum;
  Quat q(k.q[3] * kRotationQuantum, k.q[0] * kRotationQuantum, k.q[1] * kRotationQuantum, k.q[2] * kRotationQuantum);
  const float len = glm::length(q);
  p.rotation = len > 1e-6f ? q / len : identityQuat();
  return p;
}

Pose PoseTrack::blend(const Key& a, const Key& b, double step) {
  const Pose pa = poseOf(a), pb = poseOf(b);
  if (b.step == a.step) return pa;
  const float t = static_cast<float>((step - a.step) / (b.step - a.step));
  Pose p;
  p.position = glm::mix(pa.position, pb.position, t);
  // Spherical blending: a steady spin (rollers, sweepers) is exact between
  // keys however far apart they are, so it costs a key per half turn at most.
  p.rotation = glm::normalize(glm::slerp(pa.rotation, pb.rotation, t));
  return p;
}

PoseTrack PoseTrack::fromSamples(const std::vector<Pose>& samples) {
  PoseTrackBuilder b;
  for (const Pose& p : samples) b.push(p);
  return b.track();
}

Pose PoseTrack::at(double step) const {
  if (keys_.empty()) return {};
  if (step <= keys_.front().step) return poseOf(keys_.front());
  if (step >= keys_.back().step) return poseOf(keys_.back());
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), step,
                                   [](double s, const Key& k) { return s < k.step; });
  return blend(*(it - 1), *it, step);
}

PoseTrack::Error PoseTrack::errorAgainst(const std::vector<Pose>& samples) const {
  Error e;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Pose p = at(static_cast<double>(i));
    e.position = std::max(e.position, glm::distance(p.position, samples[i].position));
    e.rotationDeg = std::max(e.rotationDeg, angleBetweenDeg(p.rotation, samples[i].rotation));
  }
  return e;
}

void PoseTrack::write(ByteWriter& w) const {
  w.varint(static_cast<std::uint64_t>(steps_));
  w.varint(keys_.size());
  Key prev;
  for (const Key& k : keys_) {
    w.varint(static_cast<std::uint64_t>(k.step - prev.step));
    for (int i = 0; i < 3; ++i) w.zigzag(static_cast<std::int64_t>(k.p[i]) - prev.p[i]);
    for (int i = 0; i < 4; ++i) w.zigzag(static_cast<std::int64_t>(k.q[i]) - prev.q[i]);
    prev = k;
  }
}

bool PoseTrack::read(ByteReader& r) {
  keys_.clear();
  steps_ = static_cast<int>(r.count(kMostSteps));
  const std::uint64_t n = r.count(static_cast<std::uint64_t>(steps_));
  // Each key takes at least 8 bytes: a count beyond what is left is damage.
  if (n > r.left() / 8 + 1) r.fail();
  if (!r.ok()) {
    steps_ = 0;
    return false;
  }
  const std::int64_t posLimit = static_cast<std::int64_t>(kFarthest / kPositionQuantum) + 1;
  const std::int64_t rotLimit = static_cast<std::int64_t>(1.0f / kRotationQuantum) + 1;
  Key prev;
  keys_.reserve(n);
  for (std::uint64_t i = 0; i < n && r.ok(); ++i) {
    Key k;
    const std::uint64_t gap = r.varint();
    std::int64_t step = prev.step + static_cast<std::int64_t>(gap);
    if ((i > 0 && gap == 0) || step >= steps_) r.fail();
    k.step = static_cast<int>(step);
    for (int c = 0; c < 3; ++c) {
      const std::int64_t v = prev.p[c] + r.zigzag();
      if (v < -posLimit || v > posLimit) r.fail();
      k.p[c] = static_cast<std::int32_t>(v);
    }
    for (int c = 0; c < 4; ++c) {
      const std::int64_t v = prev.q[c] + r.zigzag();
      if (v < -rotLimit || v > rotLimit) r.fail();
      k.q[c] = static_cast<std::int32_t>(v);
    }
    keys_.push_back(k);
    prev = k;
  }
  if (!r.ok() || (steps_ > 0 && keys_.empty())) {
    keys_.clear();
    steps_ = 0;
    return false;
  }
  return true;
}

}  // namespace sky
