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
  // lround's rounding (halves away from zero) without its library call: the
  // quotients stay far below 2^23, where x minus its truncation is exact.
  const float x = c / quantum;
  auto i = static_cast<std::int32_t>(x);
  const float f = x - static_cast<float>(i);
  if (f >= 0.5f) ++i;
  if (f <= -0.5f) --i;
  return i;
}

// The cosine of half the angle between two rotations.
float halfAngleCos(const Quat& a, const Quat& b) {
  return std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
}
}  // namespace

float angleBetweenDeg(const Quat& a, const Quat& b) { return glm::degrees(2.0f * std::acos(halfAngleCos(a, b))); }

PoseTrack::Key PoseTrack::quantize(int step, const Pose& pose, const Key* previous) {
  if (!previous) return quantizeAfter(step, pose, nullptr);
  const Quat pq = poseOf(*previous).rotation;
  return quantizeAfter(step, pose, &pq);
}

PoseTrack::Key PoseTrack::quantizeAfter(int step, const Pose& pose, const Quat* previousRotation) {
  Key k;
  k.step = step;
  quantizePosition(pose.position, k);
  quantizeRotation(pose.rotation, previousRotation, k);
  return k;
}

void PoseTrack::quantizePosition(const Vec3& position, Key& k) {
  for (int i = 0; i < 3; ++i) k.p[i] = quant(position[i], kPositionQuantum, kFarthest);
}

void PoseTrack::quantizeRotation(const Quat& rotation, const Quat* previousRotation, Key& k) {
  Quat q = glm::normalize(rotation);
  if (!std::isfinite(q.w)) q = identityQuat();
  // q and -q are one rotation: keep the sign nearest the previous key, so
  // blending takes the short way and deltas stay small.
  if (previousRotation && glm::dot(*previousRotation, q) < 0) q = -q;
  const float c[4] = {q.x, q.y, q.z, q.w};
  for (int i = 0; i < 4; ++i) k.q[i] = quant(c[i], kRotationQuantum, 1.0f);
}

Vec3 PoseTrack::positionOf(const Key& k) { return Vec3(k.p[0], k.p[1], k.p[2]) * kPositionQuantum; }

Quat PoseTrack::rotationOf(const Key& k) {
  Quat q(k.q[3] * kRotationQuantum, k.q[0] * kRotationQuantum, k.q[1] * kRotationQuantum, k.q[2] * kRotationQuantum);
  const float len = glm::length(q);
  return len > 1e-6f ? q / len : identityQuat();
}

Pose PoseTrack::poseOf(const Key& k) { return Pose{positionOf(k), rotationOf(k)}; }

Pose PoseTrack::blend(const Key& a, const Key& b, double step) {
  return Chord(poseOf(a), poseOf(b), a.step, b.step).at(step);
}

// The spherical blend is glm::slerp's, step for step, with its arc cosine
// and the sine of the whole angle taken once per pair; the division by that
// sine is kept, so every blended pose is the one slerp gives.
PoseTrack::Chord::Chord(const Pose& pa, const Pose& pb, int sa, int sb) : a_(pa), b_(pb), z_(pb.rotation), sa_(sa), sb_(sb) {
  float cosTheta = glm::dot(pa.rotation, pb.rotation);
  if (cosTheta < 0.0f) {
    z_ = -pb.rotation;
    cosTheta = -cosTheta;
  }
  linear_ = cosTheta > 1.0f - glm::epsilon<float>();
  if (!linear_) {
    angle_ = std::acos(cosTheta);
    sinAngle_ = std::sin(angle_);
  }
}

Pose PoseTrack::Chord::at(double step) const {
  if (sb_ == sa_) return a_;
  const float t = static_cast<float>((step - sa_) / (sb_ - sa_));
  Pose p;
  p.position = glm::mix(a_.position, b_.position, t);
  // Spherical blending: a steady spin (rollers, sweepers) is exact between
  // keys however far apart they are, so it costs a key per half turn at most.
  const Quat& x = a_.rotation;
  const Quat q = linear_ ? Quat(glm::mix(x.w, z_.w, t), glm::mix(x.x, z_.x, t), glm::mix(x.y, z_.y, t), glm::mix(x.z, z_.z, t))
                         : (std::sin((1.0f - t) * angle_) * x + std::sin(t * angle_) * z_) / sinAngle_;
  p.rotation = glm::normalize(q);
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
