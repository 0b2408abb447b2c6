#pragma once
// The path of one moving object, sampled once per physics step, kept small:
// only the steps where straight-line motion (position) and spherical
// blending (rotation) between kept poses would stray past the
// tolerance are kept, each quantized and delta-coded as varints. The
// encoder (PoseTrackBuilder) bounds its own decoder's blend against every
// sample, so a decoded track is within the tolerance of the recorded one at
// every step, whatever the motion (teleports and respawns simply keep the
// poses on both sides).
//
// Tunables: position quantum 5 mm; rotation components in 1/4096; kept
// within 3.5 cm and 0.7 degrees before quantization, which leaves 5 cm and
// 1 degree with room; at most 250 steps between kept poses.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

class ByteReader;
class ByteWriter;

struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

class PoseTrack {
 public:
  static constexpr float kPositionQuantum = 0.005f;  // m
  static constexpr float kRotationQuantum = 1.0f / 4096;
  static constexpr float kPositionTolerance = 0.035f;  // m
  static constexpr float kRotationToleranceDeg = 0.7f;
  static constexpr int kMaxGap = 250;  // steps

  PoseTrack() = default;
  // Keeps the poses needed for `samples` (one per physics step).
  static PoseTrack fromSamples(const std::vector<Pose>& samples);

  // Number of physics steps the track covers.
  int steps() const { return steps_; }
  bool empty() const { return keys_.empty(); }
  std::size_t keyCount() const { return keys_.size(); }
  // The pose at fractional step `step` (clamped to the track).
  Pose at(double step) const;

  void write(ByteWriter& w) const;
  // False (and the track empty) when the bytes do not hold a track.
  bool read(ByteReader& r);

  // Largest distance (m) and angle (degrees) between the decoded track and
  // `samples`, over every step.
  struct Error {
    float position = 0;
    float rotationDeg = 0;
  };
  Error errorAgainst(const std::vector<Pose>& samples) const;

 private:
  friend class PoseTrackBuilder;
  struct Key {
    int step = 0;
    std::int32_t p[3] = {0, 0, 0};
    std::int32_t q[4] = {0, 0, 0, 0};
  };
  static Pose poseOf(const Key& k);
  static Pose blend(const Key& a, const Key& b, double step);
  // blend() between the decoded poses of keys at steps `sa` and `sb`, for
  // callers that blend one pair at many steps: what depends on the pair
  // alone (the angle between the rotations and its sine) is made once.
  struct Chord {
    Chord(const Pose& pa, const Pose& pb, int sa, int sb);
    Pose at(double step) const;

   private:
    Pose a_, b_;
    Quat z_;  // b's rotation, or its negation when that is the short way
    int sa_, sb_;
    bool linear_ = false;  // rotations too close for the sine's division
    float angle_ = 0, sinAngle_ = 1;
  };
  static Key quantize(int step, const Pose& pose, const Key* previous);
  // quantize() given the decoded rotation of the previous key.
  static Key quantizeAfter(int step, const Pose& pose, const Quat* previousRotation);
  // Each half of quantizeAfter() and of poseOf() on its own.
  static void quantizePosition(const Vec3& position, Key& k);
  static void quantizeRotation(const Quat& rotation, const Quat* previousRotation, Key& k);
  static Vec3 positionOf(const Key& k);
  static Quat rotationOf(const Key& k);

  std::vector<Key> keys_;
  int steps_ = 0;
};

// Angle in degrees between two rotations.
float angleBetweenDeg(const Quat& a, const Quat& b);

}  // namespace sky
