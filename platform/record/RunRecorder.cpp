/*
 * Turns the poses of the car and the movers into tracks, one push per object for each step that is
 * not paused, so all tracks stay equally long and aligned step by step. start() clears the
 * previous run but leaves the keepCarSamples_ setting.
 */
#include "platform/record/RunRecorder.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace sky {

void RunRecorder::start(Object* car, std::vector<std::pair<std::string, Object*>> movers) {
  car_ = Tracked{"car", car, {}, {}};
  // The car may keep a key every step; an obstacle moved once a frame
  // keeps one about every other step.
  car_.track.reserve(kExpectedSteps);
  // With 100 movers each gets 65536 / 100 = 655 keys; up to 29 movers get the full 2250.
  const std::size_t moverKeys =
      movers.empty() ? 0 : std::min<std::size_t>(kExpectedSteps / 2, kMoverKeysInAll / movers.size());
  movers_.clear();
  movers_.reserve(movers.size());
  for (auto& [path, o] : movers) {
    movers_.push_back(Tracked{path, o, {}, {}});
    movers_.back().track.reserve(moverKeys);
  }
  carSamples_.clear();
  first_ = last_ = beforeLast_ = Pose{};
  on_ = car != nullptr;
  paused_ = false;
}

void RunRecorder::sampleOne(Tracked& t) {
  // A readAt of 0 forces the first read.
  if (Object* o = t.object.get(); o && (t.readAt == 0 || o->transform().changedSince(t.readAt))) {
    t.last = Pose{o->transform().position(), o->transform().rotation()};
    t.readAt = Transform::changeClock();
  }
  t.track.push(t.last);
}

void RunRecorder::sample() {
  if (!on_ || paused_) return;
  sampleOne(car_);
  // The push has already counted this sample; on the first one last_ is still the identity, so the
  // new pose stands in.
  beforeLast_ = car_.track.steps() > 1 ? last_ : car_.last;
  last_ = car_.last;
  if (car_.track.steps() == 1) first_ = car_.last;
  if (keepCarSamples_) carSamples_.push_back(car_.last);
  for (Tracked& m : movers_) sampleOne(m);
}

std::vector<RunRecorder::MoverTrack> RunRecorder::moverTracks() const {
  std::vector<MoverTrack> out;
  out.reserve(movers_.size());
  for (const Tracked& m : movers_) out.push_back({m.path, m.track.track()});
  return out;
}

}  // namespace sky
