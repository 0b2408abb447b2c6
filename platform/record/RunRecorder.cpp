#include "platform/record/RunRecorder.h"

#include "platform/core/Transform.h"

namespace sky {

void RunRecorder::start(Object* car, std::vector<std::pair<std::string, Object*>> movers) {
  car_ = Tracked{"car", car, {}};
  movers_.clear();
  for (auto& [path, o] : movers) movers_.push_back(Tracked{path, o, {}});
  on_ = car != nullptr;
  paused_ = false;
}

void RunRecorder::sampleOne(Tracked& t) {
  if (Object* o = t.object.get()) {
    t.samples.push_back(Pose{o->transform().position(), o->transform().rotation()});
  } else {
    t.samples.push_back(t.samples.empty() ? Pose{} : t.samples.back());
  }
}

void RunRecorder::sample() {
  if (!on_ || paused_) return;
  sampleOne(car_);
  for (Tracked& m : movers_) sampleOne(m);
}

}  // namespace sky
