#pragma once
// Builds a PoseTrack while the run goes on, one sample a physics step, at a
// cost per step that does not grow with the gap between kept poses.
//
// From the newest kept pose (the anchor) it keeps the farthest later step
// whose pose, blended with the anchor's, passes every step in between
// within the tolerance; the first step that fails ends the stretch (motion
// that breaks a blend rarely mends it further on). Whether a step's pose
// still passes is a question to two slope corridors from the anchor, asked
// once per step: positions blend linearly, and rotations, seen as rotation
// vectors from the anchor's, blend linearly too; a rotation-vector distance
// bounds the angle between the rotations (the rotation group curves like a
// sphere: its exponential map never stretches distances), so a blend the
// corridors pass is within the tolerance at every step. Margins cover the
// decoder's float arithmetic. A step is asked about with its sample's
// offsets and the most its key's rounding can move them; only when that
// could change the answer is the key made and decoded to ask again.
//
// Only the anchor and the last sample are held (the last sample is the best
// since the anchor; its key is made when it is kept), so a long run costs
// its kept poses alone. The kept keys live in blocks: room reserved when
// the recording starts, then blocks each as big as all before (at least
// kMinBlockKeys, 32 B a key), so a step never copies earlier keys.
#include <vector>

#include "platform/record/PoseTrack.h"
#include "platform/record/SlopeCorridor.h"

namespace sky {

class PoseTrackBuilder {
 public:
  void push(const Pose& p);
  // Room for the first `keys` kept keys (only before the first push).
  void reserve(std::size_t keys);
  int steps() const { return steps_; }
  // The track of every sample pushed so far (the builder goes on).
  PoseTrack track() const;

 private:
  using Key = PoseTrack::Key;
  static constexpr std::size_t kMinBlockKeys = 256;
  void keep(const Key& k);
  // The two halves of a pose, each with its own corridor: the position (its
  // offset from the anchor's, m) and the rotation (its rotation vector from
  // the anchor's, radians).
  enum Channel { kPosition, kRotation, kChannels };
  using Offset = double[3];
  void anchorAt(const Key& k, const Pose& raw);
  // Starts the stretch after the anchor with the sample one step past it.
  void firstAfterAnchor(const Pose& p);
  void positionOffset(const Vec3& position, Offset& out) const;
  // The rotation's offset, and how much rotation vectors stretch distances
  // about it (negative where they may not be bounded).
  double rotationOffset(const Quat& rotation, Offset& out) const;
  // Whether the key made of sample p, at `gap` steps, passes the channel,
  // its sample's offset (into lastOffset_) worked out on the way; `same`: p
  // holds the last sample's value in it.
  bool positionPasses(const Pose& p, bool same, int gap);
  bool rotationPasses(const Pose& p, bool same, int gap);
  // Both channels; when p passes it is the last sample.
  bool corridorPasses(const Pose& p, int gap);
  // The last sample is now a step between the anchor and the candidate.
  void narrowByLast(Channel c, int gap, double radius);
  // The corridor's verdict on the key of a sample `slack` or less off its
  // offset; kUnsure when the key must be made to tell.
  SlopeCorridor::Verdict verdict(Channel c, const Offset& offset, int gap, double slack) const;
  Key keyOf(int step, const Pose& p) const { return PoseTrack::quantizeAfter(step, p, &anchor_.rotation); }

  // The newest block of kept keys is track_'s own; fullBlocks_ holds the
  // earlier ones in order.
  PoseTrack track_;
  std::vector<std::vector<Key>> fullBlocks_;
  int steps_ = 0;
  // The anchor (the newest kept key) decoded, and the sample it was made of.
  int anchorStep_ = 0;
  Pose anchor_, anchorRaw_;
  Quat anchorInverse_{1, 0, 0, 0};
  double anchorFar_ = 0;  // the decoded anchor's largest coordinate, m
  SlopeCorridor corridor_[kChannels];
  // A channel that has held the anchor's sample's value since the anchor:
  // its blend cannot stray (both ends are that value quantized), and its
  // corridor is narrowed only when it moves, with the two steps that bound
  // the still ones (the bounds a point gives are monotonic in its gap).
  bool still_[kChannels] = {true, true};
  // The last sample (the farthest passing one since the anchor, when it is
  // past the anchor; its key is made when it is kept) and its offsets.
  Pose last_;
  Offset lastOffset_[kChannels] = {};
  double lastStretch_ = 1;  // the rotation's
};

}  // namespace sky
