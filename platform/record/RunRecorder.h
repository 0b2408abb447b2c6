#pragma once
// Samples the world pose of the recorded objects once per physics step: the
// car, and for a replay every moving object it was given (by its path in
// the scene, so a replay can find the same object in a fresh copy of the
// level). An object destroyed on the way keeps its last pose. The samples
// go straight into pose tracks, so an hour's run holds kilobytes.
//
// Tunables: key room (32 B a key) reserved when a recording starts, so the
// steps of a usual run keep keys without growing storage: for
// kExpectedSteps physics steps (90 s), at most kMoverKeysInAll keys over
// all movers (2 MB); a longer run grows in blocks.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/record/PoseTrackBuilder.h"

namespace sky {

class RunRecorder {
 public:
  static constexpr std::size_t kExpectedSteps = 4500;
  static constexpr std::size_t kMoverKeysInAll = 65536;

  void start(Object* car, std::vector<std::pair<std::string, Object*>> movers);
  void stop() { on_ = false; }
  bool recording() const { return on_; }
  // A paused recorder takes no samples (an outcome popup is open).
  void setPaused(bool paused) { paused_ = paused; }
  // One physics step's poses (only while recording and not paused).
  void sample();
  int steps() const { return car_.track.steps(); }

  // The car's first, last and last-but-one samples (identity when there
  // are none yet).
  const Pose& carFirst() const { return first_; }
  const Pose& carLast() const { return last_; }
  const Pose& carBeforeLast() const { return beforeLast_; }
  PoseTrack carTrack() const { return car_.track.track(); }
  struct MoverTrack {
    std::string path;
    PoseTrack track;
  };
  std::vector<MoverTrack> moverTracks() const;

  // Every car sample as taken, for measuring a track against them (off
  // unless asked for: it costs a pose a step).
  void setKeepCarSamples(bool keep) { keepCarSamples_ = keep; }
  const std::vector<Pose>& carSamples() const { return carSamples_; }

 private:
  struct Tracked {
    std::string path;
    Ref<Object> object;
    PoseTrackBuilder track;
    Pose last;
    // The transform change clock when `last` was read: a transform (and
    // parents) unchanged since has the same pose.
    std::uint64_t readAt = 0;
  };
  static void sampleOne(Tracked& t);
  bool on_ = false;
  bool paused_ = false;
  bool keepCarSamples_ = false;
  Tracked car_;
  std::vector<Tracked> movers_;
  Pose first_, last_, beforeLast_;
  std::vector<Pose> carSamples_;
};

}  // namespace sky
