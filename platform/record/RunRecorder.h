#pragma once
// Samples the world pose of the recorded objects once per physics step: the
// car, and for a replay every moving object it was given (by its path in
// the scene, so a replay can find the same object in a fresh copy of the
// level). An object destroyed on the way keeps its last pose.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/record/PoseTrack.h"

namespace sky {

class RunRecorder {
 public:
  void start(Object* car, std::vector<std::pair<std::string, Object*>> movers);
  void stop() { on_ = false; }
  bool recording() const { return on_; }
  // A paused recorder takes no samples (an outcome popup is open).
  void setPaused(bool paused) { paused_ = paused; }
  // One physics step's poses (only while recording and not paused).
  void sample();
  int steps() const { return static_cast<int>(car_.samples.size()); }

  const std::vector<Pose>& carSamples() const { return car_.samples; }
  struct Tracked {
    std::string path;
    Ref<Object> object;
    std::vector<Pose> samples;
  };
  const std::vector<Tracked>& movers() const { return movers_; }

 private:
  static void sampleOne(Tracked& t);
  bool on_ = false;
  bool paused_ = false;
  Tracked car_;
  std::vector<Tracked> movers_;
};

}  // namespace sky
